// SPDX-FileCopyrightText: 2026 The Velmor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the main window shows an island, control by control.
#include "ShownIsland.h"

#include "Controls.h"
#include "Main.h"
#include "WindowRules.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Looks up every control the rule tables name once, then compares them with an island on each call
// of Differences. The constructor fills maps keyed by control name or button number, and a missing
// control ends the test there. Differences walks the same tables, so its lookups find their keys,
// and it returns at the first mismatch. The pointers are not owned, so the window must outlive
// this object.
TShownIsland::TShownIsland(TMainForm &window) {
  for (const TNumberField &f : NumberFields())
    FEdits[QLatin1String(f.Edit)] = Control<QLineEdit>(window, QLatin1String(f.Edit));
  for (const TShownPair &p : ShownPairs())
    for (const char *name : {p.Label, p.Edit})
      FWidgets[QLatin1String(name)] = Control(window, QLatin1String(name));
  for (const char *name : AlwaysShown())
    FWidgets[QLatin1String(name)] = Control(window, QLatin1String(name));
  for (const TTaskButton &row : TaskButtons())
    FButtons[row.Button] = Control<QPushButton>(window, QStringLiteral("BitBtn%1").arg(row.Button));
  for (int n = 1; n <= 6; ++n)
    FRadios[n] = Control<QRadioButton>(window, QStringLiteral("RadioButton%1").arg(n));
}

QString TShownIsland::Differences(const TIsland &s) const {
  for (const TNumberField &f : NumberFields()) {
    const QString text = FEdits.at(QLatin1String(f.Edit))->text();
    const std::int32_t value = f.Value(s);
    // Compared as text, so a stray space or leading zero is a difference too: "07" does not pass
    // for 7.
    if (text != QString::number(value))
      return QStringLiteral("%1 shows \"%2\", not %3").arg(QLatin1String(f.Edit), text).arg(value);
  }
  for (const TTaskButton &row : TaskButtons()) {
    const bool enabled = s.CanPerform(row.Action);
    // The message names the state the window shows, the opposite of the expected one.
    if (FButtons.at(row.Button)->isEnabled() != enabled)
      return QStringLiteral("BitBtn%1 is %2").arg(row.Button).arg(enabled ? "disabled" : "enabled");
  }
  for (int n = 1; n <= 6; ++n) {
    const QRadioButton *button = FRadios.at(n);
    const bool enabled = RadioEnabled(n, s);
    if (button->isEnabled() != enabled)
      return QStringLiteral("RadioButton%1 is %2").arg(n).arg(enabled ? "disabled" : "enabled");
    // With dwDugout chosen, radio 2 must be checked and 1 and 3 must not; 4 to 6 follow the
    // clothes alone.
    const bool checked = n <= 3 ? s.Dwelling == DwellingOfRadio(n) : s.Clothes == ClothesOfRadio(n);
    if (button->isChecked() != checked)
      return QStringLiteral("RadioButton%1 is %2").arg(n).arg(checked ? "unchecked" : "checked");
  }
  for (const TShownPair &pair : ShownPairs()) {
    const bool shown = pair.Shown(s);
    for (const char *name : {pair.Label, pair.Edit}) {
      const QWidget *w = FWidgets.at(QLatin1String(name));
      // isHidden reads the widget's own flag, so the check also works while the window itself is
      // not on screen.
      if (w->isHidden() == shown || w->isEnabled() != shown)
        return QStringLiteral("%1 is %2")
            .arg(QLatin1String(name))
            .arg(shown ? "hidden or disabled" : "shown or enabled");
    }
  }
  for (const char *name : AlwaysShown()) {
    const QWidget *w = FWidgets.at(QLatin1String(name));
    if (w->isHidden() || !w->isEnabled())
      return QStringLiteral("%1 is hidden or disabled").arg(QLatin1String(name));
  }
  return {};
}
