#include "cheques/cek_record.h"

#include "cheques/belge_kaydi.h"
#include "platform/db/record_table.h"
#include "shell/util/counters_keys_barcodes.h"

using ormo::db::Fields;
using C = CekKaydi;
using D = CekdurumKaydi;

namespace {

const Fields<C>& cekAlanlari() {
    static const Fields<C> f = {
        {"Csirano", &C::Csirano},
        {"Ccrsirano", &C::Ccrsirano},
        {"Cbordrono", &C::Cbordrono},
        {"Calvertar", &C::Calvertar},
        {"Calversaat", &C::Calversaat, 5},
        {"Cvade", &C::Cvade},
        {"Ctur", &C::Ctur},
        {"Cdurum", &C::Cdurum},
        {"Ccekno", &C::Ccekno, 20},
        {"Chesapno", &C::Chesapno, 20},
        {"CBanka", &C::CBanka, 15},
        {"Csube", &C::Csube, 20},
        {"Cozkod", &C::Cozkod, 5},
        {"Casilsahip", &C::Casilsahip, 40},
        {"Ctutar", &C::Ctutar},
        {"Ciskodu", &C::Ciskodu},
        {"Cpersirano", &C::Cpersirano},
        {"Ccekacik", &C::Ccekacik, 40},
        {"Cdovsira", &C::Cdovsira},
        {"Cdovkur", &C::Cdovkur},
        {"Cdoviz", &C::Cdoviz},
        {"Cilkkur", &C::Cilkkur},
        {"Muhasebe", &C::Muhasebe, 1},
        {"Cekkaynak", &C::Cekkaynak},
        {"Cbelgeno", &C::Cbelgeno, 10},
        {"Ckasano", &C::Ckasano},
        {"Ckasakod", &C::Ckasakod, 10},
        {"Ckasahno", &C::Ckasahno},
        {"Ckasatar", &C::Ckasatar},
        {"Ccirocari", &C::Ccirocari},
        {"Csondurtar", &C::Csondurtar},
        {"Ctahhesap", &C::Ctahhesap},
        {"Cbnsirano", &C::Cbnsirano},
        {"Ccrhar", &C::Ccrhar},
        {"Cekcrhiade", &C::Cekcrhiade},
        {"Cekcrhiade2", &C::Cekcrhiade2},
        {"Ccirochar", &C::Ccirochar},
        {"Cbanharno", &C::Cbanharno},
        {"Cdovkay", &C::Cdovkay},
        {"Acan", &C::Acan, 8},
        {"Actarih", &C::Actarih},
        {"Acsaat", &C::Acsaat, 5},
        {"Degistiren", &C::Degistiren, 8},
        {"Degtarih", &C::Degtarih},
        {"Degsaat", &C::Degsaat, 5},
    };
    return f;
}

void eskiDegerler(const ormo::db::Query&, C& c) {
    c.EskiCcirocari = c.Ccirocari;
    c.EskiCcrsirano = c.Ccrsirano;
    c.EskiCbnsirano = c.Cbnsirano;
    c.EskiCtutar = c.Ctutar;
    c.EskiCdoviz = c.Cdoviz;
    c.EskiCdurum = c.Cdurum;
    c.EskiCtahhesap = c.Ctahhesap;
    c.EskiCdovkay = c.Cdovkay;
}

const ormo::db::RecordTable<C>& cekTablosu() {
    // Kapaniade is the account closing's; the ledger mark goes with its voucher.
    static const ormo::db::RecordTable<C> t({
        .table = QStringLiteral("Cek"),
        .key = QStringLiteral("Csirano"),
        .fields = cekAlanlari(),
        .uniqueKey = true,
        .afterRead = eskiDegerler,
        .nextKey = YeniSiraNo,
    });
    return t;
}

const Fields<D>& durumAlanlari() {
    static const Fields<D> f = {
        {"Sirano", &D::Sirano},       {"Ceksirano", &D::Ceksirano},
        {"Crsirano", &D::Crsirano},   {"Bordrono", &D::Bordrono},
        {"Cirocari", &D::Cirocari},   {"Tahbanka", &D::Tahbanka},
        {"Takbanka", &D::Takbanka},   {"Tarih", &D::Tarih},
        {"Saat", &D::Saat, 5},        {"Aciklama", &D::Aciklama, 30},
        {"Acan", &D::Acan, 8},        {"Actarih", &D::Actarih},
        {"Acsaat", &D::Acsaat, 5},    {"Degistiren", &D::Degistiren, 8},
        {"Degtarih", &D::Degtarih},   {"Degsaat", &D::Degsaat, 5},
        {"Eskidurum", &D::Eskidurum}, {"Yenidurum", &D::Yenidurum},
        {"Muhfisno", &D::Muhfisno},   {"Cektur", &D::Cektur},
    };
    return f;
}

const ormo::db::RecordTable<D>& durumTablosu() {
    static const ormo::db::RecordTable<D> t({
        .table = QStringLiteral("Cekdurum"),
        .key = QStringLiteral("Sirano"),
        .fields = durumAlanlari(),
        .uniqueKey = true,
        .nextKey = YeniSiraNo,
    });
    return t;
}

} // namespace

void CekTemizle(CekKaydi& Kayit) {
    BelgeKaydiTemizle(cekTablosu(), Kayit, &CekKaydi::Calvertar, &CekKaydi::Cvade,
                      &CekKaydi::Calversaat);
}

void CekOku(int Csirano, ormo::db::Query& Sorgu, CekKaydi& Kayit) {
    cekTablosu().read(Csirano, Sorgu, Kayit);
}

void CekAlanlariOku(const ormo::db::Query& Sorgu, CekKaydi& Kayit) {
    cekTablosu().readRow(Sorgu, Kayit);
}

void CekYaz(ormo::db::Query& Deyim, const CekKaydi& Kayit) {
    cekTablosu().write(Deyim, Kayit);
}

void CekSil(int Csirano, ormo::db::Query& Sorgu) {
    cekTablosu().remove(Csirano, Sorgu);
}

int CekYeniSiraNo(ormo::db::Query& Sorgu) {
    return cekTablosu().newKey(Sorgu);
}

QString CekEkleSql() {
    return cekTablosu().insertSql();
}

QString CekDuzeltSql() {
    return cekTablosu().updateSql();
}

void CekdurumBaslat(CekdurumKaydi& Kayit) {
    BelgeGecmisiBaslat(durumTablosu(), Kayit);
}

void CekdurumYaz(ormo::db::Query& Deyim, const CekdurumKaydi& Kayit) {
    durumTablosu().write(Deyim, Kayit);
}

void CekdurumlariSil(int Csirano, ormo::db::Query& Sorgu) {
    BelgeGecmisiSil(Sorgu, QStringLiteral("Cekdurum"), QStringLiteral("Ceksirano"), Csirano);
}

int CekdurumYeniSiraNo(ormo::db::Query& Sorgu) {
    return durumTablosu().newKey(Sorgu);
}

QString CekdurumEkleSql() {
    return durumTablosu().insertSql();
}

void CekTablosuTanimla(ormo::db::Schema& schema) {
    cekTablosu()
        .declare(schema)
        .real(QStringLiteral("Kapaniade"))
        .integer(QStringLiteral("Muhfisno"))
        .real(QStringLiteral("Ciskonto"))
        .integer(QStringLiteral("Ciskontohar"))
        .text(QStringLiteral("Ccekacik2"), 40)
        // An account's cheques by due date: the portfolio by the account's title reads account
        // by account.
        .index(QStringLiteral("Ccrsirano"),
               {QStringLiteral("Ccrsirano"), QStringLiteral("Cvade"), QStringLiteral("Csirano")})
        // The portfolio's sorts, each closed by the key, and the last number of a kind.
        .index(QStringLiteral("CvadeCsirano"), {QStringLiteral("Cvade"), QStringLiteral("Csirano")})
        .index(QStringLiteral("CalvertarCsirano"),
               {QStringLiteral("Calvertar"), QStringLiteral("Csirano")})
        .index(QStringLiteral("CtutarCsirano"),
               {QStringLiteral("Ctutar"), QStringLiteral("Csirano")})
        .index(QStringLiteral("CsubeCsirano"), {QStringLiteral("Csube"), QStringLiteral("Csirano")})
        .index(QStringLiteral("ChesapnoCsirano"),
               {QStringLiteral("Chesapno"), QStringLiteral("Csirano")})
        .index(QStringLiteral("CceknoCsirano"),
               {QStringLiteral("Ccekno"), QStringLiteral("Csirano")})
        .index(QStringLiteral("CBankaCsirano"),
               {QStringLiteral("CBanka"), QStringLiteral("Csirano")})
        .index(QStringLiteral("CasilsahipCvade"),
               {QStringLiteral("Casilsahip"), QStringLiteral("Cvade"), QStringLiteral("Csirano")})
        .index(QStringLiteral("CturCsirano"), {QStringLiteral("Ctur"), QStringLiteral("Csirano")})
        // The cheques of some kinds in a state, and those taken or given in a period, summed
        // over the index alone (the general status); those of them due by a day counted and
        // summed so too (the due list).
        .index(QStringLiteral("CturCdurum"), {QStringLiteral("Ctur"), QStringLiteral("Cdurum"),
                                              QStringLiteral("Cvade"), QStringLiteral("Ctutar")})
        // The portfolio (kinds in a state) in the key's order, with the account it joins:
        // counted over the index alone, range by range of keys.
        .index(QStringLiteral("CturCdurumCsirano"),
               {QStringLiteral("Ctur"), QStringLiteral("Cdurum"), QStringLiteral("Csirano"),
                QStringLiteral("Ccrsirano")})
        // The portfolio by the cheque's number with the account it joins: the cheques before
        // one of them counted within the index, a range of it for each kind.
        .index(QStringLiteral("CturCdurumCceknoCsirano"),
               {QStringLiteral("Ctur"), QStringLiteral("Cdurum"), QStringLiteral("Ccekno"),
                QStringLiteral("Csirano"), QStringLiteral("Ccrsirano")})
        .index(QStringLiteral("CturCalvertar"),
               {QStringLiteral("Ctur"), QStringLiteral("Calvertar"), QStringLiteral("Cdurum"),
                QStringLiteral("Ctutar")})
        // The cheques a bordereau wrote.
        .index(QStringLiteral("Cbordrono"), {QStringLiteral("Cbordrono")})
        // The portfolio by the voucher's number: counted and read voucher by voucher.
        .index(QStringLiteral("MuhfisnoCsirano"),
               {QStringLiteral("Muhfisno"), QStringLiteral("Csirano")});
}

void CekdurumTablosuTanimla(ormo::db::Schema& schema) {
    durumTablosu()
        .declare(schema)
        .text(QStringLiteral("Muhasebe"), 1)
        .index(QStringLiteral("CeksiranoSirano"),
               {QStringLiteral("Ceksirano"), QStringLiteral("Sirano")})
        // The history of one cheque in the order of its changes.
        .index(QStringLiteral("CeksiranoTarih"),
               {QStringLiteral("Ceksirano"), QStringLiteral("Tarih"), QStringLiteral("Saat"),
                QStringLiteral("Sirano")})
        // The history a bordereau caused.
        .index(QStringLiteral("Bordrono"), {QStringLiteral("Bordrono")});
}
