// The workbook reader of the report tests, built into this program too.
#include "report/zip_entries.cpp"
