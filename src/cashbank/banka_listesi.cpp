/*
 * Supplies the account list and the picker with their common query and with a table of sort kinds
 * each. A clicked column's title is looked up in the table of its own window, because the same
 * column can have another Tur there: Bakiye is 4 in the list and 5 in the picker.
 */
#include "cashbank/banka_listesi.h"

namespace {

// The result points into a static vector, so it stays valid after the call and must not be
// deleted.
const BankaSiralamasi* bul(const std::vector<BankaSiralamasi>& liste, const QString& Alan) {
    for (const BankaSiralamasi& s : liste)
        if (Alan.compare(QLatin1String(s.Alan), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

} // namespace

QString BankaListeSorgusu() {
    // A null total counts as 0: Yatan null and Cekilen 40 give -40, where a plain subtraction
    // would give null.
    return QStringLiteral("SELECT Bankalar.*, COALESCE(Yatan, 0) - COALESCE(Cekilen, 0) AS Bakiye "
                          "FROM Bankalar");
}

const std::vector<BankaSiralamasi>& BankaListeSiralamalari() {
    static const std::vector<BankaSiralamasi> s = {
        {1, "Bankakod", "Bankakod", "Bankakod"},
        {2, "Bankaadi", "Bankaadi", "Bankaadi"},
        {3, "Sirano", "Sirano", "Sirano"},
        {4, "Bakiye", "", "Bakiye"},
        {5, "Sube", "Sube", "Sube"},
        {6, "Hesapno", "Hesapno", "Hesapno"},
    };
    return s;
}

const std::vector<BankaSiralamasi>& BankaSecSiralamalari() {
    static const std::vector<BankaSiralamasi> s = {
        {1, "Bankakod", "Bankakod", "Bankakod"},
        {2, "Bankaadi", "Bankaadi", "Bankaadi"},
        {3, "Sube", "Sube", "Sube"},
        {4, "Hesapno", "Hesapno", "Hesapno"},
        {5, "Bakiye", "", "Bakiye"},
    };
    return s;
}

const BankaSiralamasi* BankaListeSiralamasi(const QString& Alan) {
    return bul(BankaListeSiralamalari(), Alan);
}

const BankaSiralamasi* BankaSecSiralamasi(const QString& Alan) {
    return bul(BankaSecSiralamalari(), Alan);
}
