#pragma once

#include "platform/db/connection.h"
#include "support/db/test_backends.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <memory>

// A company database with the tables the account statement reads and a work database attached
// to its connection with the statement's work tables; rows are written straight into the
// tables, as the owning areas would leave them.
class StatementData {
public:
    // fullSchema: every declared company table, for windows that read more than the statement.
    explicit StatementData(TestBackend backend, bool fullSchema = false);

    ormo::db::Connection& c() { return *c_; }
    TestDatabase& database() { return *db_; }
    const QString& workLocation() const { return work_; }

    void kart(int Crsirano, const QString& Carikod, const QString& Unvan);
    // A movement; Islem follows the type's side in Chartip.
    void hareket(int Cariharkod, int Crsirano, const QDateTime& Tarih, int Tur, double Miktar,
                 double Dovtutar = 0, double Dovkur = 0, const QString& Fisno = {});
    void irsaliye(int Sirano, int Crsirano, const QDate& Itarih, int Itur, double Itutar,
                  int Ifatno = 0);
    void bordro(int Sirano, int Crsirano, const QDate& Tarih, int Calistipi, int Crharno);
    void bordroSatiri(int Bordrosira, int Ceksirano, const QString& Cekno, double Tutar,
                      bool CekVar = true);
    // The stock tables the stock pages read (Shartip with its fixed rows).
    void stokTablolari();

    int satirSayisi(const QString& workTable);
    double carihar(const QString& aggregate, const QString& where);

private:
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ormo::db::Connection> c_;
    QString work_;
};
