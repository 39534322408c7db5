#pragma once

// The toolkit reads a style sheet named on the command line (-stylesheet FILE or
// -stylesheet=FILE, also with two dashes) in full as the first screen is drawn: a pipe would
// hold the program for ever, /dev/zero would fill its memory. Such an argument is taken out of
// argv, with a line on standard error saying so, unless it names a regular file of a sensible
// size; every other argument stays for the toolkit.
void dropUnreadableStyleSheets(int& argc, char** argv);
