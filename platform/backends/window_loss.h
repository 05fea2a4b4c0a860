#pragma once
// The end of the program when the window system takes its window away: another
// client destroyed the window, or the connection to the display ended (xkill,
// a server that stopped, a session that logged out). Wherever that is noticed,
// one line on standard error and the exit code 1. Nothing of the kind happens
// to a window on Windows, where these calls do nothing.

struct GLFWwindow;

// From now on a lost connection to the display ends the program, and so does
// an error saying that window is gone once it is given (null while it is being
// made); until StopWatchingForWindowLoss, before the window goes on purpose.
void WatchForWindowLoss(GLFWwindow* window);
void StopWatchingForWindowLoss();
// Asks the display whether the watched window still exists, ending the program
// when it does not: a gone window sends no more events, so a wait for one
// would never end.
void EndIfWindowLost();
