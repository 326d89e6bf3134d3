#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace ormo::db {
class Connection;
}

// What the invoice window hands to the save: its lines (Dfatsatir), their colour/size cells
// (Drenksatir), the orders and delivery notes it took and the settings it was given.

// One line of Dfatsatir as far as the save reads it. Df... columns under their own names.
struct DfatsatirSatiri {
    int Dfsirano = 0; // the stored line (Fatsatir.FsSirano), 0 for a new one
    int Dfsatirno = 0;
    int Dfstsirano = 0; // 0: a blank line, never saved
    QString Dfaciklama;
    double Dfmiktar = 0;
    double Dfmiktar2 = 0;
    double Dfasilmik = 0;
    double Dfmalfazlasi = 0;
    double Dfhacim = 0;
    double Dfbrutagir = 0;
    double Dfnetagir = 0;
    QString Dfbirim;
    double Dffiyat = 0;
    double Dfgider = 0;
    double Dfaratutar = 0;
    double Dfkdvoran = 0;
    double Dfkdvtutar = 0;
    int Dfotvvar = 0;
    double Dfotvtut = 0;
    double Dfiskoran = 0;
    double Dfisktutar = 0;
    double Dfiskor1 = 0, Dfiskor2 = 0, Dfiskor3 = 0, Dfiskor4 = 0, Dfiskor5 = 0;
    double Dfisktutar1 = 0, Dfisktutar2 = 0, Dfisktutar3 = 0, Dfisktutar4 = 0, Dfisktutar5 = 0;
    double Dftutar = 0;
    int Dfirsno = 0; // the delivery note the line came from; its movement is the note's
    QDate Dfirstar;
    QString Dfirsbelno;
    int Dfsipno = 0;
    int Dfsipsirano = 0;
    int Dfstharno = 0;
    QString Dflotno;
    QDate Dflottar;
    int Dflotkaynak = 0; // 1: the batch came with a delivery-note line
    QString Dfdovcins;
    int Dfdovsira = 0;
    double Dfdovkur = 0;
    double Dfdovfiy = 0;
    double Dfalan1 = 0, Dfalan2 = 0, Dfalan3 = 0;
    double Dfbrutmiktar = 0;
    double Dffiremiktar = 0;
    int Dfoldsatirno = 0;
    int Dfoldstno = 0;
    double Dfoldmiktar = 0;
    double Dfoldfiyat = 0;
    int Dfoldstharno = 0;
};

// One colour/size cell of a line (Drenksatir). Durum 1 new, 2 loaded, 9 removed.
struct DrenksatirSatiri {
    int Fatsatirno = 0;
    int Stsirano = 0;
    int Renksirano = 0;
    int Bedensirano = 0;
    double Miktar = 0;
    double OldMiktar = 0;
    int Hareketno = 0; // its Stokrenk.Sirano
    int Hareketno3 = 0;
    int Durum = 0;
};

struct FaturaKayit {
    int KayitTipi = 1; // 1 new invoice, 2 edited invoice
    std::vector<DfatsatirSatiri> Satirlar;
    std::vector<DrenksatirSatiri> RenkBedenler;
    std::vector<int> SecilenSiparisler;  // LSecSiparis
    std::vector<int> SecilenIrsaliyeler; // Lsecirs
    QString Irsaliyeno;                  // Eirsaliyeno: the chosen notes' numbers and dates
    // Card prices a new line's movement gives on a purchase and on a sale: 0 none, 1 the line's
    // unit price, 2 the movement's computed unit price.
    int Alfatfiyst = 0;
    int Satfatfiyst = 0;
    // Whether the save writes the invoice's account-closing row (Heskapat); appraisal invoices
    // have none.
    bool KapatmaKaydi = true;
    // Told as each line is written: its place among the lines to write and their number.
    std::function<void(int Yapilan, int Toplam)> Ilerleme;
};

// The lines and colour/size cells from the work tables of Baglanti's temporary database, in
// line order.
std::vector<DfatsatirSatiri> DfatsatirSatirlariniOku(ormo::db::Connection& Baglanti);
std::vector<DrenksatirSatiri> DrenksatirSatirlariniOku(ormo::db::Connection& Baglanti);
