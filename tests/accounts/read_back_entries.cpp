// The independent reader of exported files, built into this program too.
#include "report/read_back.cpp"
