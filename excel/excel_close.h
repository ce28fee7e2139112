#pragma once
// Closes the batch's workbook with its changes saved and quits the workbook
// application. Safe to call whether or not a batch is running: with nothing open it
// does nothing, and a second call after a first does nothing either.
void Excel_close();
