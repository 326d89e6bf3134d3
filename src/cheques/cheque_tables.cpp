#include "cheques/cheque_tables.h"

#include "platform/db/table_def.h"

namespace {

// The kinds of cheques, notes and bordereaux: which side of an account each stands on.
void tipTablosu(ormo::db::Schema& schema, const QString& tablo, const QString& anahtar) {
    schema.table(tablo)
        .integer(anahtar)
        .text(QStringLiteral("Tipprompt"), 50)
        .integer(QStringLiteral("Calistipi"))
        .index(anahtar, {anahtar}, true);
}

} // namespace

void CekTablolariTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Cek"))
        .integer(QStringLiteral("Csirano"))
        .integer(QStringLiteral("Ccrsirano"))
        .integer(QStringLiteral("Cbordrono"))
        .date(QStringLiteral("Calvertar"))
        .text(QStringLiteral("Calversaat"), 5)
        .date(QStringLiteral("Cvade"))
        .integer(QStringLiteral("Ctur"))
        .integer(QStringLiteral("Cdurum"))
        .text(QStringLiteral("Ccekno"), 20)
        .text(QStringLiteral("Chesapno"), 20)
        .text(QStringLiteral("CBanka"), 15)
        .text(QStringLiteral("Csube"), 20)
        .text(QStringLiteral("Cozkod"), 5)
        .text(QStringLiteral("Casilsahip"), 40)
        .real(QStringLiteral("Ctutar"))
        .integer(QStringLiteral("Ciskodu"))
        .integer(QStringLiteral("Cpersirano"))
        .text(QStringLiteral("Ccekacik"), 40)
        .integer(QStringLiteral("Cdovsira"))
        .real(QStringLiteral("Cdovkur"))
        .real(QStringLiteral("Cdoviz"))
        .real(QStringLiteral("Cilkkur"))
        .text(QStringLiteral("Muhasebe"), 1)
        .integer(QStringLiteral("Cekkaynak"))
        .text(QStringLiteral("Cbelgeno"), 10)
        .integer(QStringLiteral("Ckasano"))
        .text(QStringLiteral("Ckasakod"), 10)
        .integer(QStringLiteral("Ckasahno"))
        .date(QStringLiteral("Ckasatar"))
        .integer(QStringLiteral("Ccirocari"))
        .date(QStringLiteral("Csondurtar"))
        .integer(QStringLiteral("Ctahhesap"))
        .integer(QStringLiteral("Cbnsirano"))
        .integer(QStringLiteral("Ccrhar"))
        .integer(QStringLiteral("Cekcrhiade"))
        .integer(QStringLiteral("Cekcrhiade2"))
        .integer(QStringLiteral("Ccirochar"))
        .integer(QStringLiteral("Cbanharno"))
        .integer(QStringLiteral("Cdovkay"))
        .real(QStringLiteral("Kapaniade"))
        .text(QStringLiteral("Acan"), 8)
        .date(QStringLiteral("Actarih"))
        .text(QStringLiteral("Acsaat"), 5)
        .text(QStringLiteral("Degistiren"), 8)
        .date(QStringLiteral("Degtarih"))
        .text(QStringLiteral("Degsaat"), 5)
        .integer(QStringLiteral("Muhfisno"))
        .real(QStringLiteral("Ciskonto"))
        .integer(QStringLiteral("Ciskontohar"))
        .text(QStringLiteral("Ccekacik2"), 40)
        .index(QStringLiteral("Csirano"), {QStringLiteral("Csirano")}, true)
        .index(QStringLiteral("Ccrsirano"), {QStringLiteral("Ccrsirano")});
    schema.table(QStringLiteral("Senet"))
        .integer(QStringLiteral("Ssirano"))
        .integer(QStringLiteral("Scrsirano"))
        .text(QStringLiteral("Ssenetno"), 20)
        .integer(QStringLiteral("Stur"))
        .integer(QStringLiteral("Sdurum"))
        .date(QStringLiteral("Salvertar"))
        .date(QStringLiteral("Svade"))
        .real(QStringLiteral("Stutar"))
        .real(QStringLiteral("Kapaniade"))
        .index(QStringLiteral("Ssirano"), {QStringLiteral("Ssirano")}, true)
        .index(QStringLiteral("Scrsirano"), {QStringLiteral("Scrsirano")});
    tipTablosu(schema, QStringLiteral("Cektip"), QStringLiteral("Cektip"));
    tipTablosu(schema, QStringLiteral("Sentip"), QStringLiteral("Senettip"));
    tipTablosu(schema, QStringLiteral("Bortip"), QStringLiteral("Bortip"));
    schema.table(QStringLiteral("Borbas"))
        .integer(QStringLiteral("Sirano"))
        .date(QStringLiteral("Tarih"))
        .integer(QStringLiteral("Calistipi"))
        .integer(QStringLiteral("Crsirano"))
        .integer(QStringLiteral("Crharno"))
        .integer(QStringLiteral("Btur"))
        .text(QStringLiteral("Bordrono"), 10)
        .real(QStringLiteral("Tutar"))
        .date(QStringLiteral("Ortvade"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Crsirano"), {QStringLiteral("Crsirano")});
    schema.table(QStringLiteral("Borsatir"))
        .integer(QStringLiteral("Bordrosira"))
        .date(QStringLiteral("Vade"))
        .text(QStringLiteral("Bankakod"), 15)
        .text(QStringLiteral("Cekno"), 20)
        .real(QStringLiteral("Tutar"))
        .real(QStringLiteral("Cdovkur"))
        .real(QStringLiteral("Cdoviz"))
        .integer(QStringLiteral("Ceksirano"))
        .index(QStringLiteral("Bordrosira"), {QStringLiteral("Bordrosira")});
}
