#include "instalments/taksit_tablolari.h"

#include "instalments/sozlesme_kayitlari.h"
#include "platform/db/table_def.h"

namespace {

QStringList sutunlar(std::initializer_list<const char*> adlar) {
    QStringList out;
    for (const char* a : adlar)
        out << QString::fromLatin1(a);
    return out;
}

} // namespace

void TaksitTablolariTanimla(ormo::db::Schema& schema) {
    // The customer list by code and by name, each closed by the key; the import finds a
    // customer by the key it had in the program the data came from.
    MusteriTablosunuTanimla(schema)
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Kod"), sutunlar({"Kod", "Sirano"}))
        .index(QStringLiteral("AdSoyad"), sutunlar({"Ad", "Soyad", "Sirano"}))
        .index(QStringLiteral("Referansno"), sutunlar({"Referansno"}));
    // A customer's sales in the orders of the status window; the cash window finds a contract
    // by its down payment's movement.
    SozlesmeTablosunuTanimla(schema)
        .index(QStringLiteral("MusteriTarih"), sutunlar({"Musteri", "Tarih", "Tur", "Sirano"}))
        .index(QStringLiteral("MusteriAciklama"), sutunlar({"Musteri", "Aciklama", "Sirano"}))
        .index(QStringLiteral("Kasahar"), sutunlar({"Kasahar"}))
        // The sales of a period summed from the index alone (the manager's dashboard).
        .index(QStringLiteral("TarihToplam"), sutunlar({"Tarih", "Toplam", "Isktop"}))
        // A customer's debt and down payments summed from the index alone (the balance).
        .index(QStringLiteral("MusteriToplam"), sutunlar({"Musteri", "Tutar", "Pesmiktar"}));
    // The lines of a contract; a stock card's reserved and merged lines by the card.
    SozsatirTablosunuTanimla(schema)
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Sozno"), sutunlar({"Sozno", "Satirno"}))
        .index(QStringLiteral("Stharkod"), sutunlar({"Stharkod"}))
        .index(QStringLiteral("Stsirano"), sutunlar({"Stsirano"}));
    // The pool of one customer: open ones by key (first and last), by due date, by note.
    TaksitTablosunuTanimla(schema)
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("MusteriTahmik"), sutunlar({"Musteri", "Tahmik", "Sirano"}))
        .index(QStringLiteral("MusteriVade"), sutunlar({"Musteri", "Vade", "Sirano"}))
        .index(QStringLiteral("MusteriAciklama"), sutunlar({"Musteri", "Aciklama", "Sirano"}))
        // A customer's collections and overdue instalments summed from the index alone.
        .index(QStringLiteral("MusteriToplam"), sutunlar({"Musteri", "Vade", "Tahmik", "Miktar"}))
        .index(QStringLiteral("Sozlesme"), sutunlar({"Sozlesme"}))
        // An instalment by the note it is tied to, or by the key another program gave it.
        .index(QStringLiteral("MusteriSensira"), sutunlar({"Musteri", "Sensira"}))
        .index(QStringLiteral("Kasahar"), sutunlar({"Kasahar"}))
        .index(QStringLiteral("Bankahar"), sutunlar({"Bankahar"}));
    schema.table(QStringLiteral("Musteritah"))
        .counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Musteri"))
        .integer(QStringLiteral("Kasahar"))
        .integer(QStringLiteral("Bankahar"))
        .date(QStringLiteral("Tarih"))
        .real(QStringLiteral("Tutar"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("MusteriTarih"), sutunlar({"Musteri", "Tarih", "Sirano"}))
        .index(QStringLiteral("Kasahar"), sutunlar({"Kasahar"}))
        .index(QStringLiteral("Bankahar"), sutunlar({"Bankahar"}));
}
