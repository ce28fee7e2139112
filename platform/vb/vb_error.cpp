#include "platform/vb/vb_error.h"

namespace vb {

VbError::VbError(int32_t number, std::string description, int32_t line)
    : std::runtime_error(description.empty() ? ErrorText(number) : description),
      number_(number),
      description_(description.empty() ? ErrorText(number) : std::move(description)),
      line_(line) {}

void RaiseError(int32_t number) { throw VbError(number); }

std::string ErrorText(int32_t number) {
    switch (number) {
    // Run time.
    case 3: return "Return without GoSub";
    case 5: return "Invalid procedure call or argument";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 10: return "This array is fixed or temporarily locked";
    case 11: return "Division by zero";
    case 13: return "Type mismatch";
    case 14: return "Out of string space";
    case 16: return "Expression too complex";
    case 17: return "Can't perform requested operation";
    case 18: return "User interrupt occurred";
    case 20: return "Resume without error";
    case 28: return "Out of stack space";
    case 35: return "Sub or Function not defined";
    case 47: return "Too many DLL application clients";
    case 48: return "Error in loading DLL";
    case 49: return "Bad DLL calling convention";
    case 51: return "Internal error";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 59: return "Bad record length";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 63: return "Bad record number";
    case 67: return "Too many files";
    case 68: return "Device unavailable";
    case 70: return "Permission denied";
    case 71: return "Disk not ready";
    case 74: return "Can't rename with different drive";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    case 91: return "Object variable or With block variable not set";
    case 92: return "For loop not initialized";
    case 93: return "Invalid pattern string";
    case 94: return "Invalid use of Null";
    case 321: return "Invalid file format";
    case 322: return "Can't create necessary temporary file";
    case 339: return "A component is missing or not correctly registered";
    case 364: return "Object was unloaded";
    case 380: return "Invalid property value";
    case 381: return "Invalid property array index";
    case 382: return "Property can't be set at run time";
    case 383: return "Property is read-only";
    case 401: return "Can't show non-modal form when modal form is displayed";
    case 424: return "Object required";
    case 429: return "Component can't create object";
    case 430: return "Class does not support Automation or does not support expected interface";
    case 438: return "Object doesn't support this property or method";
    case 440: return "Automation error";
    case 445: return "Object doesn't support this action";
    case 449: return "Argument not optional";
    case 450: return "Wrong number of arguments or invalid property assignment";
    case 457: return "This key is already associated with an element of this collection";
    case 462: return "The remote server machine does not exist or is unavailable";
    case 481: return "Invalid picture";
    case 482: return "Printer error";
    case 483: return "Printer driver does not support specified property";
    case 484: return "Problem getting printer information from the system. Make sure the printer is set up correctly.";
    case 32755: return "Cancel was selected.";
    case errServerDisconnected: return "Automation error: the object invoked has disconnected from its clients.";
    // Database engine. Its own texts name the table or file; these stand without names.
    case 3008: return "The table is already opened exclusively by another user, or it is open through the user interface and cannot be changed by a program.";
    case 3010: return "Table already exists.";
    case 3020: return "Update or CancelUpdate without AddNew or Edit.";
    case 3021: return "No current record.";
    case 3022: return "The changes were not successful because they would create duplicate values in the index, primary key, or relationship.";
    case 3024: return "Could not find file.";
    case 3026: return "Not enough space on disk.";
    case 3027: return "Cannot update. Database or object is read-only.";
    case 3034: return "You tried to commit or roll back a transaction without first beginning a transaction.";
    case 3043: return "Disk or network error.";
    case 3044: return "The path is not a valid path. Make sure that the path name is spelled correctly and that you are connected to the server on which the file resides.";
    case 3045: return "Could not use the file; file already in use.";
    case 3049: return "Cannot open database. It may not be a database that your application recognizes, or the file may be corrupt.";
    case 3051: return "The database engine cannot open the file. It is already opened exclusively by another user, or you need permission to view its data.";
    case 3061: return "Too few parameters.";
    case 3078: return "The database engine cannot find the input table or query. Make sure it exists and that its name is spelled correctly.";
    case 3125: return "The name is not a valid name. Make sure that it does not include invalid characters or punctuation and that it is not too long.";
    case 3129: return "Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'.";
    case 3163: return "The field is too small to accept the amount of data you attempted to add. Try inserting or pasting less data.";
    case 3167: return "Record is deleted.";
    case 3191: return "Cannot define field more than once.";
    case 3204: return "Database already exists.";
    case 3211: return "The database engine could not lock the table because it is already in use by another person or process.";
    case 3219: return "Invalid operation.";
    case 3259: return "Invalid field data type.";
    case 3260: return "Couldn't update; currently locked by another user.";
    case 3264: return "No field defined--cannot append TableDef or Index.";
    case 3265: return "Item not found in this collection.";
    case 3315: return "Field cannot be a zero-length string.";
    case 3343: return "Unrecognized database format.";
    case 3356: return "You attempted to open a database that is already opened exclusively by another user. Try again when the database is available.";
    case 3420: return "Object invalid or no longer set.";
    case 3421: return "Data type conversion error.";
    default: return "Application-defined or object-defined error";
    }
}

}  // namespace vb
