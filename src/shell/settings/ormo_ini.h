#pragma once

#include <QString>

// "Ormo.ini": the last company and user, and the login and logout times.
QString IniKlasoru(); // folder of the file, with a trailing separator
void IniGirisOku();   // fills SirketKodu and Kullanici for the login dialog
void IniGirisYaz();   // at every confirmed login
void IniCikisYaz();   // at exit
QString IniDosyasi(); // the file's full path
