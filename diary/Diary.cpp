// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Diary.h"

#include <QFileInfo>
#include <QSaveFile>

#include <iconv.h>

namespace {

// The diary is Windows-1251 text, as the game has always written it. The
// conversion is the C library's: its small code-page module loads in no time,
// unlike a general converter's data, and the diary's first line is written
// before the window shows.
class TConverter {
public:
  TConverter(const char *to, const char *from) : FHandle(iconv_open(to, from)) {}
  ~TConverter() {
    if (Valid())
      iconv_close(FHandle);
  }
  TConverter(const TConverter &) = delete;
  TConverter &operator=(const TConverter &) = delete;

  bool Valid() const { return FHandle != iconv_t(-1); }

  // Converts as much as it can; stops at a character it cannot convert (or
  // at an incomplete one at the end), leaving `in` pointing at it.
  bool Convert(const char *&in, size_t &inLeft, char *&out, size_t &outLeft) const {
    char *from = const_cast<char *>(in);
    const size_t done = iconv(FHandle, &from, &inLeft, &out, &outLeft);
    in = from;
    return done != size_t(-1);
  }

private:
  iconv_t FHandle;
};

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr char Utf16[] = "UTF-16LE";
#else
constexpr char Utf16[] = "UTF-16BE";
#endif
constexpr char CodePage[] = "CP1251";

// A character that the code page lacks is written as SUB.
constexpr char Substitute = 0x1a;

const TConverter &ToCodePage() {
  static thread_local const TConverter converter(CodePage, Utf16);
  return converter;
}

const TConverter &FromCodePage() {
  static thread_local const TConverter converter(Utf16, CodePage);
  return converter;
}

QByteArray Number(std::int32_t n) {
  return QByteArray::number(n);
}

} // namespace

TDiary::TDiary() {
  Reset();
}

QByteArray TDiary::Encode(const QString &text) {
  // One byte per UTF-16 code unit at the most.
  QByteArray bytes(text.size(), Qt::Uninitialized);
  const char *in = reinterpret_cast<const char *>(text.utf16());
  size_t inLeft = size_t(text.size()) * 2;
  char *out = bytes.data();
  size_t outLeft = size_t(bytes.size());
  while (inLeft > 0 && !ToCodePage().Convert(in, inLeft, out, outLeft)) {
    const char16_t c = *reinterpret_cast<const char16_t *>(in);
    // A character beyond the first plane takes two code units but is one
    // character, so it becomes one SUB; a lone surrogate is one SUB too.
    size_t units = 1;
    if (QChar::isHighSurrogate(c) && inLeft >= 4 &&
        QChar::isLowSurrogate(*reinterpret_cast<const char16_t *>(in + 2)))
      units = 2;
    // The one byte of the code page without a character of its own stands
    // for the control character of the same number, both ways.
    *out++ = (c >= 0x80 && c <= 0xff && Decode(QByteArray(1, char(c))) == QChar(c)) ? char(c)
                                                                                    : Substitute;
    --outLeft;
    in += units * 2;
    inLeft -= units * 2;
  }
  bytes.truncate(out - bytes.data());
  return bytes;
}

QString TDiary::Decode(const QByteArray &bytes) {
  // Every character of the code page is a single UTF-16 code unit.
  QString text(bytes.size(), Qt::Uninitialized);
  const char *in = bytes.constData();
  size_t inLeft = size_t(bytes.size());
  char *out = reinterpret_cast<char *>(text.data());
  size_t outLeft = size_t(text.size()) * 2;
  while (inLeft > 0 && !FromCodePage().Convert(in, inLeft, out, outLeft)) {
    // A byte without a character: the control character of the same number.
    *reinterpret_cast<char16_t *>(out) = char16_t(static_cast<unsigned char>(*in));
    out += 2;
    outLeft -= 2;
    ++in;
    --inLeft;
  }
  text.truncate(qsizetype(out - reinterpret_cast<char *>(text.data())) / 2);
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

QString TDiary::Line(qsizetype i) const {
  return Decode(LineBytes(i));
}

bool TDiary::WriteToFile(const QString &path) const {
  const QFileInfo target(path);
  if (target.exists()) {
    // Only a plain file is ever replaced: never a folder or a device. A file
    // without any write permission counts as read-only even for a user whose
    // rights would let the replacement through.
    const auto writeBits =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!target.isFile() || !target.isWritable() || !(target.permissions() & writeBits))
      return false;
  }

  // The new text goes to a temporary file beside the old one and replaces it
  // only when all of it is written, so a failed save keeps the earlier diary.
  // In a folder that takes no new files but holds a writable diary, the
  // diary is written in place instead, as a plain save would: the save then
  // works, but a write that fails half-way leaves the file cut short.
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
