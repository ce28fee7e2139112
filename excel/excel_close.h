#pragma once
// Closes the batch's workbook with its changes saved and quits the workbook
// application. Safe to call whether or not a batch is running: without a workbook
// the close fails as on an unset object (error 91), which the central error protocol
// passes over silently, and nothing happens.
void Excel_close();
