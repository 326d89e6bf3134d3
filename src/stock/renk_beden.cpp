/*
 * Stores colours and size sets, and keeps the colour x size rows (Renkbeden) of a stock card in
 * step with them. Callers ask RenkSilmeEngeli or BedenKullanimEngeli before deleting or changing a
 * definition, since the delete and save routines do not ask themselves. For a card,
 * RenkSecimListesi supplies the tick list, and RenkBedenKaydet turns the choice made there into
 * inserts and deletes through VaryantYazici, which compares against a snapshot taken at the start.
 * In Renkbeden, Bedensirano holds a line number within the set (0 for no size), Bedenindeks the
 * key of that line in Bedensatir, and Renksirano 0 means no colour.
 */
#include "stock/renk_beden.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "shell/util/counters_keys_barcodes.h"

namespace {

// Tests for existence: the map's entries are bound under their placeholder names, and one row is
// enough for true. Which column the statement selects makes no difference.
bool satirVar(ormo::db::Connection& c, const QString& sql, const QVariantMap& degerler) {
    ormo::db::Query q(c, sql);
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        q.bind(it.key(), it.value());
    q.open();
    return !q.eof();
}

} // namespace

// Runs on the caller's query object, replacing its SQL and closing it afterwards, so the caller
// must not still be reading rows from it. Lines named S, M and L give Sayi 3 and Metin "S - M -
// L".
void BedenListesiAl(ormo::db::Query& Sorgu, int Bedenno, int& Sayi, QString& Metin) {
    // Both results are reset before the early return, so set 0 does not leave the values of an
    // earlier call behind.
    Sayi = 0;
    Metin.clear();
    if (Bedenno == 0)
        return;
    Sorgu.setSql(QStringLiteral(
        "Select Bedensatir.* From Bedensatir Where Bedenno = :Bedenno Order By Satir"));
    Sorgu.bind(QStringLiteral("Bedenno"), Bedenno);
    QStringList adlar;
    for (Sorgu.open(); !Sorgu.eof(); Sorgu.next())
        adlar << Sorgu.asText(QStringLiteral("Bedenadi"));
    Sorgu.close();
    Sayi = adlar.size();
    Metin = adlar.join(QStringLiteral(" - "));
}

int RenkKaydet(ormo::db::Connection& Baglanti, int Mod, int Sirano, const QString& Kod,
               const QString& Aciklama, int Renk) {
    // The new key is drawn inside the transaction that inserts the row using it. Mod 1 overwrites
    // the Sirano passed in; any other Mod takes the update branch and needs the key of a stored
    // colour.
    ormo::db::Transaction t(Baglanti);
    // Longer texts are cut to 50 characters without notice to the caller.
    QVariantMap d{{QStringLiteral("Kod"), Kod.left(50)},
                  {QStringLiteral("Aciklama"), Aciklama.left(50)},
                  {QStringLiteral("Renk"), Renk}};
    if (Mod == 1) {
        ormo::db::Query sayac(Baglanti);
        Sirano = YeniSiraNo(sayac, QStringLiteral("Sirano"), QStringLiteral("Renkler"));
        d.insert(QStringLiteral("Sirano"), Sirano);
        Baglanti.exec(QStringLiteral("Insert Into Renkler (Sirano, Kod, Aciklama, Renk, Durum) "
                                     "Values (:Sirano, :Kod, :Aciklama, :Renk, 1)"),
                      d);
    } else {
        d.insert(QStringLiteral("Sirano"), Sirano);
        Baglanti.exec(QStringLiteral("Update Renkler Set Kod = :Kod, Aciklama = :Aciklama, Renk "
                                     "= :Renk, Durum = 2 Where Sirano = :Sirano"),
                      d);
    }
    t.commit();
    return Sirano;
}

// The first use found decides the text: a colour used by both a stock card and a model is reported
// as used by the stock card.
QString RenkSilmeEngeli(ormo::db::Connection& Baglanti, int Sirano) {
    const QVariantMap d{{QStringLiteral("Sirano"), Sirano}};
    if (satirVar(Baglanti,
                 QStringLiteral("Select Sirano From Renkbeden Where Renksirano = :Sirano"), d))
        return QStringLiteral("Bu Renk Stok Kart Tanımında Kullanılmış Silemezsiniz.");
    // tableExists stands left of && so that the query is not sent to a database without a
    // Modelrenk table.
    if (Baglanti.tableExists(QStringLiteral("Modelrenk")) &&
        satirVar(Baglanti,
                 QStringLiteral("Select Modelrenk.* From Modelrenk Where Renkno = :Sirano"), d))
        return QStringLiteral("Bu Renk Model Tanımında Kullanılmış Silemezsiniz.");
    return {};
}

// Deletes without looking for uses, so RenkSilmeEngeli has to have returned an empty text
// beforehand.
void RenkSil(ormo::db::Connection& Baglanti, int Sirano) {
    Baglanti.exec(QStringLiteral("Delete From Renkler Where Sirano = :Sirano"),
                  {{QStringLiteral("Sirano"), Sirano}});
}

// Asorti, Stokkart and Modeller are tried in that order and the first hit decides the text.
// Stokkart is queried without a tableExists test, so that table has to be there.
QString BedenKullanimEngeli(ormo::db::Connection& Baglanti, int Sirano) {
    const QVariantMap d{{QStringLiteral("Sirano"), Sirano}};
    if (Baglanti.tableExists(QStringLiteral("Asorti")) &&
        satirVar(Baglanti, QStringLiteral("Select Asorti.* From Asorti Where Bedensira = :Sirano"),
                 d))
        return QStringLiteral(
            "Bu Beden Asorti Tanımında Kullanılmış Üzerinde Oynama Yapamazsınız.");
    if (satirVar(Baglanti, QStringLiteral("Select Stsirano From Stokkart Where Bedentip = :Sirano"),
                 d))
        return QStringLiteral(
            "Bu Beden Stok Kart Tanımında Kullanılmış Üzerinde Oynama Yapamazsınız.");
    if (Baglanti.tableExists(QStringLiteral("Modeller")) &&
        satirVar(Baglanti, QStringLiteral("Select Modeller.* From Modeller Where Beden = :Sirano"),
                 d))
        return QStringLiteral("Bu Beden Model Tanımında Kullanılmış Üzerinde Oynama Yapamazsınız.");
    return {};
}

void BedenSil(ormo::db::Connection& Baglanti, int Sirano) {
    ormo::db::Transaction t(Baglanti);
    // The set's key serves both statements. In Bedensatir it is matched against Bedenno, because
    // Sirano there is the line's own key.
    const QVariantMap d{{QStringLiteral("Sirano"), Sirano}};
    // Lines go before their set, so at no point does a line refer to a set already deleted.
    Baglanti.exec(QStringLiteral("Delete From Bedensatir Where Bedenno = :Sirano"), d);
    Baglanti.exec(QStringLiteral("Delete From Bedenler Where Sirano = :Sirano"), d);
    t.commit();
}

int BedenKaydet(ormo::db::Connection& Baglanti, int Mod, int Sirano, const QString& Kod,
                const QString& Aciklama, const QStringList& Satirlar) {
    ormo::db::Transaction t(Baglanti);
    ormo::db::Query sayac(Baglanti);
    QVariantMap d{{QStringLiteral("Kod"), Kod.left(20)},
                  {QStringLiteral("Aciklama"), Aciklama.left(40)}};
    if (Mod == 1) {
        // The set's key has to be settled before the loop below, which writes it into Bedenno of
        // each line.
        Sirano = YeniSiraNo(sayac, QStringLiteral("Sirano"), QStringLiteral("Bedenler"));
        d.insert(QStringLiteral("Sirano"), Sirano);
        Baglanti.exec(QStringLiteral("Insert Into Bedenler (Sirano, Kod, Aciklama, Durum) Values "
                                     "(:Sirano, :Kod, :Aciklama, 1)"),
                      d);
    } else {
        d.insert(QStringLiteral("Sirano"), Sirano);
        Baglanti.exec(QStringLiteral("Update Bedenler Set Kod = :Kod, Aciklama = :Aciklama, Durum "
                                     "= 2 Where Sirano = :Sirano"),
                      d);
    }
    // One query object serves the whole loop: the two values are bound anew for each line, and it
    // is closed before the next round.
    ormo::db::Query mevcut(Baglanti, QStringLiteral("Select Sirano From Bedensatir Where "
                                                    "Bedenno = :Bedenno And Satir = :Satir"));
    // n is the stored line number and starts at 1, while the list index starts at 0.
    for (int n = 1; n <= Satirlar.size(); ++n) {
        const QString ad = Satirlar.at(n - 1).trimmed().left(20);
        if (ad.isEmpty())
            continue;
        mevcut.bind(QStringLiteral("Bedenno"), Sirano);
        mevcut.bind(QStringLiteral("Satir"), n);
        mevcut.open();
        // The key must be read before close(). 0 stands for no stored line and sends the line to
        // the insert branch.
        const int satirKey = mevcut.eof() ? 0 : mevcut.asInt(QStringLiteral("Sirano"));
        mevcut.close();
        QVariantMap s{{QStringLiteral("Bedenno"), Sirano},
                      {QStringLiteral("Satir"), n},
                      {QStringLiteral("Bedenadi"), ad}};
        // Updating in place keeps the line's Sirano, which Renkbeden.Bedenindeks refers to;
        // deleting and inserting again would give the line a new key and leave those variants
        // pointing at the old one.
        if (Mod == 2 && satirKey != 0) {
            s.insert(QStringLiteral("Sirano"), satirKey);
            Baglanti.exec(QStringLiteral("Update Bedensatir Set Bedenno = :Bedenno, Satir = "
                                         ":Satir, Bedenadi = :Bedenadi, Durum = 2 Where Sirano = "
                                         ":Sirano"),
                          s);
        } else {
            s.insert(QStringLiteral("Sirano"),
                     YeniSiraNo(sayac, QStringLiteral("Sirano"), QStringLiteral("Bedensatir")));
            Baglanti.exec(QStringLiteral("Insert Into Bedensatir (Sirano, Bedenno, Satir, "
                                         "Bedenadi, Durum) Values (:Sirano, :Bedenno, :Satir, "
                                         ":Bedenadi, 3)"),
                          s);
        }
    }
    // The limit comes from the list's length, blanks included: three entries remove Satir 4 and
    // up, and an empty list removes every line of the set.
    Baglanti.exec(
        QStringLiteral("Delete From Bedensatir Where Bedenno = :Bedenno And Satir >= :Satir"),
        {{QStringLiteral("Bedenno"), Sirano},
         {QStringLiteral("Satir"), static_cast<int>(Satirlar.size()) + 1}});
    t.commit();
    return Sirano;
}

QList<RenkSecenegi> RenkSecimListesi(ormo::db::Connection& Baglanti, int Stsirano) {
    // The card's colours are collected first, so that one pass over Renkler can set the ticks by
    // lookup instead of running a query per colour.
    QSet<int> kullanilan;
    ormo::db::Query v(Baglanti, QStringLiteral("Select Renksirano From Renkbeden Where Stsirano "
                                               "= :Stsirano Group By Renksirano"));
    v.bind(QStringLiteral("Stsirano"), Stsirano);
    for (v.open(); !v.eof(); v.next())
        kullanilan.insert(v.asInt(QStringLiteral("Renksirano")));
    QList<RenkSecenegi> liste;
    // Sirano as second sort key gives colours with the same Kod a fixed order.
    ormo::db::Query q(Baglanti,
                      QStringLiteral("Select Sirano, Kod From Renkler Order By Kod, Sirano"));
    for (q.open(); !q.eof(); q.next()) {
        RenkSecenegi r;
        r.Sirano = q.asInt(QStringLiteral("Sirano"));
        r.Kod = q.asText(QStringLiteral("Kod"));
        r.Isaretli = kullanilan.contains(r.Sirano);
        liste << r;
    }
    return liste;
}

// Merges the colours found in both tables; the set drops a colour that occurs in each.
// RenkBedenKaydet does not consult this result, so the caller has to keep these colours ticked.
QSet<int> SilinmezRenkler(ormo::db::Connection& Baglanti, int Stsirano) {
    QSet<int> renkler;
    for (const char* tablo : {"Stokrenk", "Sipsatrenk"}) {
        const QString ad = QString::fromLatin1(tablo);
        if (!Baglanti.tableExists(ad))
            continue;
        // A table name cannot be a bound parameter, so it is joined into the text; it comes from
        // the fixed list above, while the card's key is bound.
        ormo::db::Query q(Baglanti, QStringLiteral("Select Renkno From ") + ad +
                                        QStringLiteral(" Where Stsirano = :Stsirano Group By "
                                                       "Renkno"));
        q.bind(QStringLiteral("Stsirano"), Stsirano);
        for (q.open(); !q.eof(); q.next())
            renkler.insert(q.asInt(QStringLiteral("Renkno")));
    }
    return renkler;
}

bool StokHareketiVar(ormo::db::Connection& Baglanti, int Stsirano) {
    return satirVar(Baglanti,
                    QStringLiteral("Select Stharkod From Stokhar Where Stsirano = :Stsirano"),
                    {{QStringLiteral("Stsirano"), Stsirano}});
}

namespace {

// Adds variants for one save. kopyala() must run before the first vardi(), which reads the work
// table and not Renkbeden; rows added by ekle() therefore do not show up in vardi().
class VaryantYazici {
public:
    VaryantYazici(ormo::db::Connection& c, const RenkBedenSecimi& s,
                  const std::function<void()>& bedenYok)
        : c_(c), s_(s), bedenYok_(bedenYok), tmp_(c.work(QStringLiteral("SipPlanSipsatRenkTmp"))),
          var_(c, QStringLiteral("Select Hareketno From ") + tmp_ +
                      QStringLiteral(" Where Renksirano = :Renksirano And Bedensirano = "
                                     ":Bedensirano")),
          satir_(c, QStringLiteral("Select Sirano From Bedensatir Where Bedenno = :Bedenno And "
                                   "Satir = :Satir")) {}

    // The card's variants as they were before this save.
    void kopyala() {
        // The work table is emptied as a whole, because vardi() does not filter by card and rows
        // left from another card would count as this one's.
        c_.exec(QStringLiteral("Delete From ") + tmp_);
        c_.exec(QStringLiteral("Insert Into ") + tmp_ +
                    QStringLiteral(" (Hareketno, Stsirano, Renksirano, Bedensirano) Select "
                                   "Sirano, Stsirano, Renksirano, Bedensirano From Renkbeden "
                                   "Where Stsirano = :Stsirano"),
                {{QStringLiteral("Stsirano"), s_.Stsirano}});
    }

    // Takes the line number n, not the key of the line; 0 stands for no colour or no size.
    bool vardi(int renk, int n) {
        var_.bind(QStringLiteral("Renksirano"), renk);
        var_.bind(QStringLiteral("Bedensirano"), n);
        var_.open();
        const bool var = !var_.eof();
        var_.close();
        return var;
    }

    // Inserts without testing for an existing row, so vardi() has to be asked first. For n = 0 the
    // line lookup is skipped and Bedenindeks stays 0.
    void ekle(int renk, int n) {
        int indeks = 0;
        if (n > 0) {
            satir_.bind(QStringLiteral("Bedenno"), s_.Bedentip);
            satir_.bind(QStringLiteral("Satir"), n);
            satir_.open();
            const bool bulundu = !satir_.eof();
            indeks = bulundu ? satir_.asInt(QStringLiteral("Sirano")) : 0;
            satir_.close();
            // Without a stored line there is no key for Bedenindeks, so the variant is left out
            // and the save goes on with the next one. The callback may be empty and is tested
            // before the call.
            if (!bulundu) {
                if (bedenYok_)
                    bedenYok_();
                return;
            }
        }
        c_.exec(QStringLiteral("Insert Into Renkbeden (Stsirano, Bedenindeks, Bedensirano, "
                               "Renksirano, Giren, Cikan, Acilismik, Acilisfis, Barkod, Durum) "
                               "Values (:Stsirano, :Bedenindeks, :Bedensirano, :Renksirano, 0, "
                               "0, 0, 0, '', 1)"),
                {{QStringLiteral("Stsirano"), s_.Stsirano},
                 {QStringLiteral("Bedenindeks"), indeks},
                 {QStringLiteral("Bedensirano"), n},
                 {QStringLiteral("Renksirano"), renk}});
    }

private:
    ormo::db::Connection& c_;
    // The choice and the callback are held by reference, so both must outlive this object.
    const RenkBedenSecimi& s_;
    const std::function<void()>& bedenYok_;
    // Must stay declared before var_: members are initialised in declaration order, and var_
    // builds its SQL from tmp_.
    QString tmp_;
    ormo::db::Query var_;
    ormo::db::Query satir_;
};

} // namespace

bool RenkTanimiVar(ormo::db::Connection& Baglanti, int Stsirano) {
    return satirVar(Baglanti,
                    QStringLiteral("Select Sirano From Renkbeden Where Stsirano = :Stsirano"),
                    {{QStringLiteral("Stsirano"), Stsirano}});
}

// The new card's key is selected as a constant beside the old card's columns, so one statement
// copies any number of variants. Rows that Yenist already has are neither removed nor compared.
void RenkTanimlariniKopyala(ormo::db::Connection& Baglanti, int Eskist, int Yenist) {
    Baglanti.exec(QStringLiteral("Insert Into Renkbeden (Stsirano, Renksirano, Bedenindeks, "
                                 "Bedensirano, Giren, Cikan, Acilisfis, Acilismik, Barkod, Durum) "
                                 "Select :Yenist, Renksirano, Bedenindeks, Bedensirano, 0, 0, 0, "
                                 "0, '', 1 From Renkbeden Where Stsirano = :Eskist"),
                  {{QStringLiteral("Yenist"), Yenist}, {QStringLiteral("Eskist"), Eskist}});
}

void RenkBedenKaydet(ormo::db::Connection& Baglanti, const RenkBedenSecimi& Secim,
                     const std::function<void(const QString&)>& Etiket,
                     const std::function<void()>& BedenYok) {
    ormo::db::Transaction t(Baglanti);
    VaryantYazici y(Baglanti, Secim, BedenYok);
    y.kopyala();
    bool renkVar = false;
    // Handles the whole check list for one line number, or for 0 when there is no set. Etiket is
    // called before the tick is tested, so it also gets unticked colours, and with a set it gets
    // each colour once per line.
    auto renkleriEkle = [&](int n) {
        for (const RenkSecenegi& r : Secim.Renkler) {
            if (Etiket)
                Etiket(r.Kod);
            if (!r.Isaretli)
                continue;
            // Set for a ticked colour even if its variant already exists, since the steps below
            // depend on whether the card has colours, not on whether rows were added.
            renkVar = true;
            if (!y.vardi(r.Sirano, n))
                y.ekle(r.Sirano, n);
        }
    };
    const bool bedenli = Secim.Bedentip > 0;
    if (bedenli) {
        for (int n = 1; n <= Secim.BedenSayisi; ++n) {
            renkleriEkle(n);
            // Size-only variants are for cards without a ticked colour. renkleriEkle(n) has to run
            // first, as it settles renkVar: two ticked colours and three lines make six variants,
            // no ticked colour makes three with Renksirano 0.
            if (!renkVar && !y.vardi(0, n))
                y.ekle(0, n);
        }
    } else {
        renkleriEkle(0);
    }
    // Lines beyond the set, and with a set the size-less variants; without one every sized one.
    const QVariantMap kart{{QStringLiteral("Stsirano"), Secim.Stsirano}};
    QVariantMap fazla = kart;
    fazla.insert(QStringLiteral("Bedno"), bedenli ? Secim.BedenSayisi + 1 : 1);
    Baglanti.exec(QStringLiteral("Delete From Renkbeden Where Stsirano = :Stsirano And "
                                 "((Bedensirano >= :Bedno)") +
                      (bedenli ? QStringLiteral(" Or (Bedensirano = 0))") : QStringLiteral(")")),
                  fazla);
    for (const RenkSecenegi& r : Secim.Renkler) {
        // Rows are removed just for colours that were ticked when the dialog opened and are not
        // now; a colour unticked at both times is left alone.
        if (r.Isaretli || !Secim.IlkRenkler.contains(r.Sirano))
            continue;
        QVariantMap d = kart;
        d.insert(QStringLiteral("Renksirano"), r.Sirano);
        Baglanti.exec(QStringLiteral("Delete From Renkbeden Where Stsirano = :Stsirano And "
                                     "Renksirano = :Renksirano"),
                      d);
    }
    // Colour-less rows give way once a colour is ticked. The condition matters: without it, the
    // size-only variants added above would be deleted again.
    if (renkVar)
        Baglanti.exec(
            QStringLiteral("Delete From Renkbeden Where Stsirano = :Stsirano And Renksirano = 0"),
            kart);
    // The flags follow from the same renkVar and bedenli that steered the rows, and are written in
    // the same transaction, so card and variants change together.
    QVariantMap bayrak = kart;
    bayrak.insert(QStringLiteral("Renk"), renkVar ? 1 : 0);
    bayrak.insert(QStringLiteral("Beden"), bedenli ? 1 : 0);
    bayrak.insert(QStringLiteral("Bedentip"), bedenli ? Secim.Bedentip : 0);
    Baglanti.exec(QStringLiteral("Update Stokkart Set Renk = :Renk, Beden = :Beden, Bedentip = "
                                 ":Bedentip, Durum = 2 Where Stsirano = :Stsirano"),
                  bayrak);
    t.commit();
}
