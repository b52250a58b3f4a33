#pragma once
// Choosers that a screen reader names by their label. On Linux Qt reports a combo box's chosen
// entry as its name and leaves the label to a relation, which screen readers do not always
// follow: a chooser then sounds like the value it happens to hold. With this installed, a combo
// box that has an accessible name reports it as its name and the chosen entry as its value; one
// without is named by its entry as before. Install it before the first combo box is made.

// Installs the interface for every combo box of the program; once is enough, more do nothing.
void nameComboBoxesByTheirAccessibleName();
