#pragma once

#include "shell/login/firma_listesi.h"

#include <QString>

namespace ormo::db {
class Connection;
}

// Connects DB_Karsifirma to the database of another company of the company list, to read its
// books: its file found as the login finds it (kinds 1 and 2), or its database on the server
// (kind 3). Refused, with the connection left closed and the reason shown, when it cannot be
// found or opened ("Seçtiğiniz Firma Açılamadı !.."), when that company bars the user as its
// login would, or when its database is of a version this program does not read.
bool KarsiFirmaAc(ormo::db::Connection& DB_Karsifirma, const TFirmaKaydi& Firma,
                  const QString& KullaniciKodu);
