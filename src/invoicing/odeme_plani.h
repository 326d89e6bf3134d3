#pragma once

#include <QDate>

namespace ormo::db {
class Connection;
}

// The payment plan of an invoice: its instalments in the seat's work table Dtahsil, for the
// payment plan window. Nothing of it reaches the company's tables.

// Empties the plan.
void OdemePlaniTemizle(ormo::db::Connection& Baglanti);

// Splits Toplam into Sayi monthly instalments from Baslangic (the same day of each month, the
// month's last day where it has none): each the amount divided by the count and rounded to a
// whole number, halves to the even one, the last what remains to the kuruş. Replaces the plan
// in one transaction. Sayi must be at least 1.
void OdemePlaniHazirla(ormo::db::Connection& Baglanti, double Toplam, int Sayi,
                       const QDate& Baslangic);

// One instalment as edited in the window.
void OdemePlaniSatiriYaz(ormo::db::Connection& Baglanti, int Indsira, const QDate& Tarih,
                         double Miktar, const QString& Aciklama);

double OdemePlaniToplami(ormo::db::Connection& Baglanti);

// Whether the instalments add up to the amount, compared in kuruş.
bool OdemePlaniTamam(double Toplam, double Hedef);
