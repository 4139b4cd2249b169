// Reading a diary back.
#include "Diaries.h"

QStringList DiaryLines(const TDiary &diary) {
  QStringList lines;
  for (qsizetype i = 0; i < diary.Count(); ++i)
    lines << diary.Line(i);
  return lines;
}
