#pragma once
// Closes the batch's workbook with its changes saved and quits the workbook
// application. Safe to call whether or not a batch is running: with nothing open it
// does nothing, and a second call after a first does nothing either. A workbook that
// cannot be saved is let go unsaved after a message naming it: false then, true
// otherwise.
bool Excel_close();
// True when the last call that had a workbook to close let it go unsaved.
bool Excel_zuletzt_ungespeichert();
