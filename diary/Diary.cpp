#include "Diary.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// The diary is Windows-1251 text, as the game has always written it.
constexpr char CodePage[] = "windows-1251";

QByteArray Number(std::int32_t n) { return QByteArray::number(n); }

} // namespace

TDiary::TDiary() { Reset(); }

QByteArray TDiary::Encode(const QString &text) {
  static thread_local QStringEncoder encoder(CodePage, QStringConverter::Flag::Stateless);
  return encoder.encode(text);
}

QString TDiary::Decode(const QByteArray &bytes) {
  static thread_local QStringDecoder decoder(CodePage, QStringConverter::Flag::Stateless);
  return decoder.decode(bytes);
}

void TDiary::Reset() {
  FText.clear();
  FStarts.clear();
  ++FGeneration;
  AppendLine(Encode(QStringLiteral("                     ДНЕВНИК ВЕЛЬМОРА:")));
  AppendLine({});
}

void TDiary::AddEntry(std::int32_t day, const QString &activity, std::int32_t water, bool wellInUse,
                      std::int32_t wellDaysLeft, std::int32_t food, std::int32_t dwellingLife,
                      std::int32_t clothesLife, std::int32_t boatDaysLeft) {
  // The fixed words are encoded once; a long game writes two lines a day.
  static const QByteArray dayWord = Encode(QStringLiteral(" день: "));
  static const QByteArray rest = Encode(QStringLiteral("        Остаток: Воды:"));
  static const QByteArray well = Encode(QStringLiteral(" (+ колодец:"));
  static const QByteArray noWell = Encode(QStringLiteral(" (колодца нет)"));
  static const QByteArray foodWord = Encode(QStringLiteral(" Еды:"));
  static const QByteArray dwellingWord = Encode(QStringLiteral(" Жильё:"));
  static const QByteArray clothesWord = Encode(QStringLiteral(" Одежда:"));
  static const QByteArray boatWord = Encode(QStringLiteral(" Лодка:"));

  AppendLine(Number(day) + dayWord + Encode(activity) + '.');

  QByteArray stores = rest + Number(water);
  if (wellInUse)
    stores += well + Number(wellDaysLeft) + ')';
  else
    stores += noWell;
  stores += foodWord + Number(food) + dwellingWord + Number(dwellingLife) + clothesWord +
            Number(clothesLife) + boatWord + Number(boatDaysLeft);
  AppendLine(stores);
}

void TDiary::AddVictory(std::int32_t days) {
  AppendLine({});
  AppendLine(Encode(QStringLiteral("На острове прожито %1 дней!!!").arg(days)));
}

void TDiary::AppendLine(const QByteArray &bytes) {
  FStarts.push_back(FText.size());
  FText += bytes;
  FText += "\r\n";
}

QByteArray TDiary::LineBytes(qsizetype i) const {
  if (i < 0 || i >= Count())
    return {};
  const qsizetype start = FStarts[size_t(i)];
  const qsizetype end = (i + 1 < Count() ? FStarts[size_t(i + 1)] : FText.size()) - 2;
  return FText.mid(start, end - start);
}

QString TDiary::Line(qsizetype i) const { return Decode(LineBytes(i)); }

bool TDiary::WriteToFile(const QString &path) const {
  const QFileInfo target(path);
  if (target.exists()) {
    // Only a plain file is ever replaced: never a folder or a device. A file
    // without any write permission counts as read-only even for a user whose
    // rights would let the replacement through.
    const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!target.isFile() || !target.isWritable() || !(target.permissions() & writeBits))
      return false;
  }

  // The new text goes to a temporary file beside the old one and replaces it
  // only when all of it is written, so a failed save keeps the earlier diary.
  QSaveFile file(path);
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly))
    return false;
  // Without a commit the temporary file is dropped and the old one stays.
  // The explicit flush matters: QSaveFile::commit flushes its buffer itself
  // but does not look at the result, so a disk that fills up during that
  // flush would still put the cut-off file in place of the old one.
  if (file.write(FText) != FText.size() || !file.flush())
    return false;
  return file.commit();
}
