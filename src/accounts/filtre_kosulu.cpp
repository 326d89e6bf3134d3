#include "accounts/filtre_kosulu.h"

#include "platform/db/query.h"

void FiltreKosulu::Ekle(const QString& Kosul, const QString& Parametre, const QVariant& Deger) {
    Ekle(Kosul);
    Degerler.insert(Parametre, Deger);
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
        if (c == u'!' || c == u'%' || c == u'_')
            kacisli += u'!';
        kacisli += c;
    }
    return u'%' + kacisli + u'%';
}
