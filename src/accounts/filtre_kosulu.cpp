/*
 * Collects the conditions of a list filter and turns them into the Where text of a query, with the
 * values kept apart as named parameters. Conditions are added first; Metin then gives the text the
 * query is built with, and Bagla hands the values to that query before it is opened. The free
 * functions make the LIKE pattern and the entries of a type list.
 */
#include "accounts/filtre_kosulu.h"

#include "platform/db/query.h"
#include "platform/db/serial_date.h"

void FiltreKosulu::Ekle(const QString& Kosul, const QString& Parametre, const QVariant& Deger) {
    Ekle(Kosul);
    // Inserting a name again replaces its value, so conditions with different values need
    // different parameter names.
    Degerler.insert(Parametre, Deger);
}

void FiltreKosulu::MetinAraligi(const QString& Sutun, const QString& BasAdi, const QString& Bas,
                                const QString& BitAdi, const QString& Bit) {
    if (!Bas.isEmpty())
        Ekle(Sutun + QStringLiteral(" >= :") + BasAdi, BasAdi, Bas);
    if (!Bit.isEmpty())
        Ekle(Sutun + QStringLiteral(" <= :") + BitAdi, BitAdi, Bit);
}

void FiltreKosulu::GunAraligi(const QString& Sutun, const QString& BasAdi, const QDate& Bas,
                              const QString& BitAdi, const QDate& Bit) {
    if (Bas.isValid())
        Ekle(Sutun + QStringLiteral(" >= :") + BasAdi, BasAdi, ormo::db::toSerial(Bas));
    if (Bit.isValid())
        Ekle(Sutun + QStringLiteral(" < :") + BitAdi, BitAdi, ormo::db::toSerial(Bit.addDays(1)));
}

void FiltreKosulu::haricTip(const QString& Sutun, int Slot, int Tip) {
    // The slot keeps the names apart: slot 2 with type 5 adds Sutun <> :Tur2 and binds 5. A null
    // column fails the test as well.
    const QString ad = QStringLiteral("Tur%1").arg(Slot);
    Ekle(Sutun + QStringLiteral(" <> :") + ad, ad, Tip);
}

QString FiltreKosulu::Metin() const {
    return Bos() ? QString() : QStringLiteral(" Where ") + Kosullar.join(QStringLiteral(" And "));
}

void FiltreKosulu::Bagla(ormo::db::Query& Sorgu) const {
    for (auto it = Degerler.cbegin(); it != Degerler.cend(); ++it)
        Sorgu.bind(it.key(), it.value());
}

QString IcerirDeseni(const QString& Metin) {
    QString kacisli;
    kacisli.reserve(Metin.size() + 2);
    for (const QChar c : Metin) {
        // The escape sign needs escaping too. "a%b" becomes "%a!%b%", and an empty text gives
        // "%%".
        if (c == u'!' || c == u'%' || c == u'_')
            kacisli += u'!';
        kacisli += c;
    }
    return u'%' + kacisli + u'%';
}

QStringList TipOgeleri(ormo::db::Query& Sorgu, const QString& KodAlani) {
    QStringList ogeler;
    for (Sorgu.open(); !Sorgu.eof(); Sorgu.next())
        ogeler << QString::number(Sorgu.asInt(KodAlani)) + u'-' +
                      Sorgu.asText(QStringLiteral("Tipprompt"));
    return ogeler;
}

int TipOgesiKodu(const QString& Oge) {
    const qsizetype tire = Oge.indexOf(u'-');
    return tire < 0 ? 0 : Oge.left(tire).trimmed().toInt();
}
