#pragma once

#include "support/company_fixture.h"

#include <QDate>
#include <QVariant>

struct DegerTalep;

// A logged-in user "ALI" with the given appraisal rights and a company database holding the
// appraisal files, their lookups, the staff cards and the account cards the files name.
class AppraisalTest : public CompanyTest {
protected:
    void SetUp() override;

    int count(const QString& where = {}, const QVariantMap& params = {});
    void setRights(const QString& degerleme) {
        setUserRights(QStringLiteral("Degerleme"), degerleme);
    }

    void addStatus(int code, const QString& text, quint32 colour = 0, int warn = 0);
    void addLookup(const QString& table, const QString& codeColumn, int code, const QString& text);
    void addCustomer(int crsirano, const QString& code, const QString& title,
                     const QString& automation = {});
    void addStaff(int persirano, const QString& code, const QString& name);
    // A file written by the record layer; returns its key.
    int addFile(const QString& raporno, int durum = 1, const QDate& taahtarih = {},
                int crsirano = 0);
    int addFile(const DegerTalep& t);
};
