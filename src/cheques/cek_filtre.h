#pragma once

#include "accounts/filtre_kosulu.h"

#include <QDate>
#include <QList>
#include <QString>

// The portfolio's detailed filter: texts the title, the holder and the cheque number contain,
// account-code and cheque-number ranges, due and transaction dates, and the cheque types left
// out, each by its number (however many types the company has).
struct CekFiltresi {
    QString Unvan, Asilsahip, Cekno; // 30, "contains"
    QString Kodbas, Kodbit;          // 20
    QString Cekbas, Cekbit;          // 10
    QDate Vadebas, Vadebit;
    QDate Islembas, Islembit;
    QList<int> Disarida;
};

void CekFiltreTemizle(CekFiltresi& Filtre);
// The conditions on the portfolio's query, in its order, every value bound.
void CekFiltreKosullari(const CekFiltresi& Filtre, FiltreKosulu& Kosul);
// Whether the list shows as "Filitreli": a cheque-number range, a date or a type left out (the
// code range and the "contains" texts alone leave "Tümü").
bool CekFiltreli(const CekFiltresi& Filtre);
