// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window icon's pictures, one for each size, as pixels ready for use.
#pragma once

#include <QtGlobal>

#include <span>

// One size of the icon: Size x Size pixels, row by row, each 0xAARRGGBB with
// the colour not multiplied by its alpha.
struct TIconPicture {
  int Size;
  const quint32 *Pixels;
};

// Every size of the icon, smallest first. The pixels are those of the
// icon's PNG files, turned into arrays when the program is built, so that
// starting the game decodes no picture (see IconPixels.cpp).
std::span<const TIconPicture> IconPictures();
