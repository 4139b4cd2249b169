// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one font of the game's windows.
#include "GameFont.h"

#include <QFontDatabase>
#include <QStringList>

QFont GameFont() {
  // Only the families that are installed are asked for: for every family in
  // the list that the system lacks, fontconfig sorts all of its fonts for a
  // fallback, which costs start-up time with nothing to show for it. They
  // are looked up in the list of installed families: hasFamily() would first
  // run each name through fontconfig's substitution rules, which cost more
  // than the rest of the font's set-up.
  const QStringList installed = QFontDatabase::families();
  QStringList families;
  for (const QString &family : {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")})
    if (installed.contains(family, Qt::CaseInsensitive))
      families << family;
  if (families.isEmpty())
    families << QStringLiteral("Sans Serif");
  QFont font;
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}
