#include "Diary.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

// The diary is Windows-1251 text, as the game has always written it. The
// code page is small and fixed, so its table is built in: Qt reaches it
// through ICU, whose converter costs over a megabyte of memory and a fifth
// of a millisecond when the first diary line is written, before the window
// shows.
//
// The characters of the bytes 0x80 to 0xFF; below 0x80 the code page is
// ASCII. 0x98 has no character of its own and stands for U+0098.
constexpr char16_t HighHalf[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// A character that the code page lacks is written as SUB, as Qt's own
// converter writes it.
constexpr char Substitute = 0x1a;

char EncodeChar(char16_t c) {
  if (c < 0x80)
    return char(c);
  // А to я, nearly every character of a Russian diary, are 0xC0 to 0xFF.
  if (c >= 0x0410 && c <= 0x044f)
    return char(c - 0x0410 + 0xc0);
  for (int i = 0; i < 64; ++i)
    if (HighHalf[i] == c)
      return char(0x80 + i);
  return Substitute;
}

QByteArray Number(std::int32_t n) { return QByteArray::number(n); }

} // namespace

TDiary::TDiary() { Reset(); }

QByteArray TDiary::Encode(const QString &text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    // A character beyond the first plane takes two code units but is one
    // character, so it becomes one SUB; a lone surrogate is one SUB too.
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
      ++i;
    bytes += EncodeChar(c);
  }
  return bytes;
}

QString TDiary::Decode(const QByteArray &bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar *out = text.data();
  for (const char b : bytes) {
    const auto byte = static_cast<unsigned char>(b);
    *out++ = QChar(byte < 0x80 ? char16_t(byte) : HighHalf[byte - 0x80]);
  }
  return text;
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
