#pragma once

#include <QDate>
#include <QString>

namespace ormo::db {
class Connection;
}

// The cash payment of an expense paid later: a slip of kind 2 (Genelgid) or an invoice of kind
// 10 (Giderbas) is paid out of a box by one cash movement (type 37 for a slip, 38 for an
// invoice) that the entry points at through Kasaharno and Kasasira.
struct GiderOdemesi {
    int Sirano = 0; // the entry
    int Tip = 0;    // 2 or 10
    double Tutar = 0;
    QString Keyvalue; // the entry's Keyvalue (a slip's Referans)
    int Kasasira = 0;
    QDate Tarih;
    QString Saat;     // 5
    QString Aciklama; // 40
    QString Kullanici;
};

// The movement and the link in one transaction; the new movement's key. An entry another user
// has paid meanwhile, or that is gone, is refused with a DbError and nothing is written.
int GiderOdemeYaz(ormo::db::Connection& Baglanti, const GiderOdemesi& Odeme);

// Deletes the payment's movement and clears the link, in one transaction; false when the entry
// was not paid (any more).
bool GiderOdemeIptal(ormo::db::Connection& Baglanti, int Tip, int Sirano);

QString GiderOdenmisMesaji();
