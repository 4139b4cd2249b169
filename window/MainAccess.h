// The main window as a screen reader finds it: what its review of the window
// reads.
#pragma once

// Gives the main window's controls the accessible objects that a screen
// reader's review of the window reads cleanly:
// - the bevels, which only draw lines, and a control without room (the diary
//   list) are not among the objects at all;
// - a radio group's name is said once, as the focus enters the group: its
//   buttons are not labelled by the group box as well;
// - a label stands on the row of the field it names, so that a review line
//   by line reads each label with its own field; the day and the boat, whose
//   fields have no label, have their group's caption standing there.
// Once per program; windows other than the main window keep Qt's own.
void InstallMainWindowAccess();
