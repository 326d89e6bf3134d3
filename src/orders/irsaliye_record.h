#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

namespace ormo::db {
class Query;
class Schema;
} // namespace ormo::db

// A delivery-note header (a row of Irsaliye, or of the template header Irssabbas). Icalistipi 1
// takes stock in, 2 sends it out; Iirsdurum 1 is invoiced by invoice Ifatno.
struct IrsaliyeKaydi {
    int Sirano = 0;
    QString Ibelgeno; // 10
    int Crsirano = 0;
    int Tescari = 0;
    QDateTime Itarih;
    QString Isaat; // 5
    int Itur = 0;
    int Icalistipi = 0;
    int Idepo = 0;
    QDateTime Ivade;
    QString Iaciklama1; // 40
    QString Iaciklama2; // 40
    QString Iaciklama3; // 40
    QString Iaciklama4; // 40
    QString Iaciklama5; // 40
    int Isatan = 0;
    int Isatirsay = 0;
    int Iiskodu = 0;
    QString Iozelkod; // 5
    double Iaratoplam = 0;
    QString Idovkod; // 5
    double Idovkur = 0;
    double Idoviz = 0;
    double Iirsgiskor = 0;
    double Iirsgisktop = 0;
    double Isatiskor = 0;
    double Isatisktop = 0;
    double Isoniskor = 0;
    double Isonisktop = 0;
    double Isoniskor1 = 0;
    double Isoniskor2 = 0;
    double Isoniskor3 = 0;
    double Isoniskor4 = 0;
    double Isoniskor5 = 0;
    double Isonisktop1 = 0;
    double Isonisktop2 = 0;
    double Isonisktop3 = 0;
    double Isonisktop4 = 0;
    double Isonisktop5 = 0;
    double Ikdvoran = 0;
    double Ikdvtop = 0;
    double Itopmiktar = 0;
    double Ikdvor1 = 0;
    double Ikdvor2 = 0;
    double Ikdvor3 = 0;
    double Ikdvor4 = 0;
    double Ikdvor5 = 0;
    double Ikdvor6 = 0;
    double Ikdvor7 = 0;
    double Ikdvor8 = 0;
    double Ikdvor9 = 0;
    double Ikdvor10 = 0;
    double Ikdvmik1 = 0;
    double Ikdvmik2 = 0;
    double Ikdvmik3 = 0;
    double Ikdvmik4 = 0;
    double Ikdvmik5 = 0;
    double Ikdvmik6 = 0;
    double Ikdvmik7 = 0;
    double Ikdvmik8 = 0;
    double Ikdvmik9 = 0;
    double Ikdvmik10 = 0;
    int Iirsdurum = 0;
    double Itutar = 0;
    int Ifatno = 0;
    QString Acan; // 8
    QDate Actarih;
    QString Acsaat;     // 5
    QString Degistiren; // 8
    QDate Degtarih;
    QString Degsaat;  // 5
    QString Keyvalue; // 20

    int Sablon = 0;   // the template whose lines a new note starts from; 0 none
    int EskiCari = 0; // Crsirano, Idepo and Itutar as last read
    int EskiDepo = 0;
    double EskiTutar = 0;
    int Sttur = 0;   // the stock type the note's type posts; not stored
    int Bulundu = 0; // 1 read, 255 no row, 0 cleared
};

// A delivery-note line (a row of Irssatir, or of the template lines Irssabsat). IrsAsilmik is
// the quantity in the card's base unit.
struct IrssatirKaydi {
    int IrsSirano = 0;
    int Irsaliyeno = 0;
    int IrsSatirno = 0;
    int IrsStsirano = 0;
    QString IrsSatacik; // 50
    double IrsMiktar = 0;
    double IrsAsilmik = 0;
    int Irsdepo = 0;
    QString IrsBirim; // 10
    double IrsFiyat = 0;
    double Irsgider = 0;
    double IrsAratutar = 0;
    QString Irsdovcins; // 5
    int Irsdovsira = 0;
    double Irsdovkur = 0;
    double Irsdovfiy = 0;
    double IrsKdvoran = 0;
    double IrsKdvtutar = 0;
    double Irsiskor = 0;
    double Irsisktop = 0;
    double Irsiskor1 = 0;
    double Irsiskor2 = 0;
    double Irsiskor3 = 0;
    double Irsiskor4 = 0;
    double Irsiskor5 = 0;
    double Irsisktop1 = 0;
    double Irsisktop2 = 0;
    double Irsisktop3 = 0;
    double Irsisktop4 = 0;
    double Irsisktop5 = 0;
    QString Irslotno; // 20
    QDate Irslottar;
    int Irssthar = 0;
    double IrsTutar = 0;
    int Irssipno = 0;
    int Irssipsirano = 0;
    int Irstur = 0;
    QString Keyvalue; // 20

    // The values the line had when it was loaded for editing.
    int EskiSatirno = 0;
    int EskiStsirano = 0;
    double EskiAsilmik = 0;
    int EskiDepo = 0;
    int Bulundu = 0; // 1 read, 255 no row, 0 cleared
};

// Numbers 0, texts empty; the date and delivery date today, the time now.
void IrsaliyeTemizle(IrsaliyeKaydi& Irsaliye);
// Runs on Sorgu and leaves it closed; a missing note only sets Bulundu to 255.
void IrsaliyeOku(int Sirano, ormo::db::Query& Sorgu, IrsaliyeKaydi& Irsaliye);
// The current row into the record, with the old account, warehouse and total.
void IrsaliyeAlanlariOku(const ormo::db::Query& Sorgu, IrsaliyeKaydi& Irsaliye);
// Binds the header to the prepared statement the caller chose (insert or update of the note or
// of a template) and executes it.
void IrsaliyeYaz(ormo::db::Query& Deyim, const IrsaliyeKaydi& Irsaliye);
void IrsaliyeSil(int Sirano, ormo::db::Query& Sorgu);
void IrssabbasOku(int Sirano, ormo::db::Query& Sorgu, IrsaliyeKaydi& Irsaliye);
void IrssabbasSil(int Sirano, ormo::db::Query& Sorgu);

void IrssatirTemizle(IrssatirKaydi& Satir);
// The current row into the record, its values also as the old ones.
void IrssatirAlanlariOku(const ormo::db::Query& Sorgu, IrssatirKaydi& Satir);
void IrssatirYaz(ormo::db::Query& Deyim, const IrssatirKaydi& Satir);

// Insert and update (by key) of the note, its lines and the two template tables.
QString IrsaliyeEkleSql();
QString IrsaliyeDuzeltSql();
QString IrssatirEkleSql();
QString IrssatirDuzeltSql();
QString IrssabbasEkleSql();
QString IrssabbasDuzeltSql();
QString IrssabsatEkleSql();
QString IrssabsatDuzeltSql();

// The four tables with their carried columns, key and link indexes.
void IrsaliyeKayitTablolariTanimla(ormo::db::Schema& schema);
