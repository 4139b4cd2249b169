// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Build tool: writes the icon's PNG pictures out as C++ arrays of pixels.
//
// The window gets its icon at every size at start-up, and on X11 the window
// manager is sent all of them as 32-bit ARGB pixels. Decoding eight PNG files
// there (and having Qt look through its picture format plugins first) cost a
// few milliseconds of every start; arrays of ready pixels cost nothing to read.
// The PNG files stay the pictures as drawn; this tool runs at every build, so
// the arrays always match them.
//
// Usage: velmor_icon_pixels OUTPUT.cpp SIZE=PICTURE.png...
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp SIZE=PICTURE.png...\n", argv[0]);
    return 2;
  }
  QByteArray text = "// Written by velmor_icon_pixels from the icon's PNG pictures; do not edit.\n"
                    "#include \"IconPictures.h\"\n\nnamespace {\n";
  QByteArray table;
  for (int i = 2; i < argc; ++i) {
    const QByteArray argument(argv[i]);
    const qsizetype equals = argument.indexOf('=');
    const int size = argument.left(equals).toInt();
    const QString path = QFile::decodeName(argument.mid(equals + 1));
    const QImage picture(path);
    if (equals <= 0 || size <= 0 || picture.size() != QSize(size, size)) {
      std::fprintf(stderr, "%s: %s is not a %d x %d picture\n", argv[0], qPrintable(path), size,
                   size);
      return 1;
    }
    // The pixels exactly as the window manager was always sent them: Qt keeps
    // an icon premultiplied and hands it to X11 as plain ARGB.
    const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                              .convertToFormat(QImage::Format_ARGB32);
    const QByteArray name = "Pixels" + QByteArray::number(size);
    text += "const quint32 " + name + "[] = {";
    for (int y = 0; y < size; ++y) {
      const auto *row = reinterpret_cast<const quint32 *>(pixels.constScanLine(y));
      for (int x = 0; x < size; ++x) {
        text += (x % 8 == 0) ? "\n    " : " ";
        text += "0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + "u,";
      }
    }
    text += "\n};\n";
    table += "    {" + QByteArray::number(size) + ", " + name + "},\n";
  }
  text += "const TIconPicture Pictures[] = {\n" + table + "};\n} // namespace\n\n" +
          "std::span<const TIconPicture> IconPictures() {\n  return Pictures;\n}\n";
  QFile out(QFile::decodeName(argv[1]));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text) != text.size() ||
      !out.flush()) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
