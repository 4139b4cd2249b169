// Reading a diary back, for the tests that compare it line by line.
#pragma once

#include "Diary.h"

#include <QStringList>

// Every line of the diary, in order.
QStringList DiaryLines(const TDiary &diary);
