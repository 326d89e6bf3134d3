#include "platform/db/query.h"
#include "platform/db/table_copy.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "workdb/tfgecici.h"
#include "workdb/work_table_order.h"
#include "workdb/work_tables.h"
#include "workdb_fixture.h"

#include <QMap>
#include <QSet>

using namespace ormo::db;

namespace {

// What the engine reports of one column, in a form both backends can be compared in.
struct BuiltColumn {
    QString name;
    QString type;
    bool operator==(const BuiltColumn&) const = default;
};

std::ostream& operator<<(std::ostream& os, const BuiltColumn& c) {
    return os << c.name.toStdString() << ' ' << c.type.toStdString();
}

QString expectedType(const ColumnDef& c, bool onServer) {
    switch (c.type) {
    case ColumnType::Integer:
        return onServer ? QStringLiteral("int") : QStringLiteral("INTEGER");
    case ColumnType::Smallint:
        return onServer ? QStringLiteral("smallint") : QStringLiteral("INTEGER");
    case ColumnType::YesNo:
        return onServer ? QStringLiteral("tinyint") : QStringLiteral("INTEGER");
    case ColumnType::Double:
    case ColumnType::Currency:
    case ColumnType::Date:
        return onServer ? QStringLiteral("double") : QStringLiteral("REAL");
    case ColumnType::Text:
        return onServer ? QStringLiteral("varchar(%1)").arg(c.width) : QStringLiteral("TEXT");
    case ColumnType::Memo:
        return onServer ? QStringLiteral("mediumtext") : QStringLiteral("TEXT");
    case ColumnType::Counter:
        return onServer ? QStringLiteral("int counter") : QStringLiteral("INTEGER counter");
    }
    return {};
}

class WorkDbSchema : public WorkDbTest {
protected:
    // Every table of the built database with its columns in order, as the engine sees them.
    QMap<QString, std::vector<BuiltColumn>> builtTables(Connection& c) {
        QMap<QString, std::vector<BuiltColumn>> tables;
        if (onServer()) {
            Query q(c, QStringLiteral(
                           "SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, "
                           "EXTRA, COLUMN_KEY FROM information_schema.COLUMNS "
                           "WHERE TABLE_SCHEMA = :Schema ORDER BY TABLE_NAME, ORDINAL_POSITION"));
            q.bind(QStringLiteral("Schema"), work_.path).open();
            for (; !q.eof(); q.next()) {
                QString type = q.asText(QStringLiteral("DATA_TYPE"));
                if (type == QLatin1String("varchar"))
                    type += QStringLiteral("(%1)").arg(
                        q.asInt(QStringLiteral("CHARACTER_MAXIMUM_LENGTH")));
                if (q.asText(QStringLiteral("EXTRA")).contains(QLatin1String("auto_increment")) &&
                    q.asText(QStringLiteral("COLUMN_KEY")) == QLatin1String("PRI"))
                    type += QStringLiteral(" counter");
                tables[q.asText(QStringLiteral("TABLE_NAME"))].push_back(
                    {q.asText(QStringLiteral("COLUMN_NAME")), type});
            }
        } else {
            Query q(c, QStringLiteral("SELECT m.name AS Tablo, p.name AS Sutun, p.type AS Tur, "
                                      "p.pk AS Anahtar FROM sqlite_master m "
                                      "JOIN pragma_table_info(m.name) p "
                                      "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite%' "
                                      "ORDER BY m.name, p.cid"));
            q.open();
            for (; !q.eof(); q.next()) {
                QString type = q.asText(QStringLiteral("Tur")).section(u' ', 0, 0);
                if (q.asInt(QStringLiteral("Anahtar")) != 0)
                    type += QStringLiteral(" counter");
                tables[q.asText(QStringLiteral("Tablo"))].push_back(
                    {q.asText(QStringLiteral("Sutun")), type});
            }
        }
        return tables;
    }

    // Names of the indexes on a table of the built database, with whether they are unique.
    QMap<QString, bool> indexes(Connection& c, const QString& table) {
        QMap<QString, bool> found;
        if (onServer()) {
            Query q(c, QStringLiteral("SELECT DISTINCT INDEX_NAME, NON_UNIQUE "
                                      "FROM information_schema.STATISTICS "
                                      "WHERE TABLE_SCHEMA = :Schema AND TABLE_NAME = :Table "
                                      "AND INDEX_NAME <> 'PRIMARY'"));
            q.bind(QStringLiteral("Schema"), work_.path).bind(QStringLiteral("Table"), table);
            for (q.open(); !q.eof(); q.next())
                found[q.asText(QStringLiteral("INDEX_NAME"))] =
                    q.asInt(QStringLiteral("NON_UNIQUE")) == 0;
        } else {
            Query q(c, QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(:Table) "
                                      "WHERE origin = 'c'"));
            q.bind(QStringLiteral("Table"), table);
            for (q.open(); !q.eof(); q.next())
                found[q.asText(QStringLiteral("name"))] = q.asInt(QStringLiteral("unique")) != 0;
        }
        return found;
    }
};

TEST(WorkDbDeclarations, EveryTableOfTheCreationOrderIsDeclaredInThatOrder) {
    const Schema schema = GeciciVeritabaniSemasi(QStringLiteral("Firma"));
    QStringList declared;
    for (const TableDef& t : schema.tables())
        declared << t.name;
    // The list names 213 tables (the sum written beside it, 214, counts one too many), the
    // bank movement report's rows in their order, the stock movement totals' rows in theirs with
    // the sums they are written from, a count file's sums per barcode, and the best sellers' and
    // best customers' rows in their orders, and the warehouse report's rows by name and by key.
    EXPECT_EQ(declared.size(), 221);
    EXPECT_EQ(declared, GeciciTabloSirasi());
    // Guards against a line lost from a declaration: the columns of all tables together, and
    // the widest tables and those that are not counted from a list.
    size_t columns = 0;
    for (const TableDef& t : schema.tables())
        columns += t.columns.size();
    // 3591 as listed, the row keys of the delivery-note and order lines (and of the order
    // lines' twin) the shared line entry adds, the sign and balance kind the statement row
    // editor keeps of each detail, the colour/size movement's key the colour/size statement
    // lists by, the warehouse and link value of a count sheet, the 10 of the bank movement
    // report's rows, the 8 of the stock movement totals' rows, the 7 of their sums and the 3 of a
    // count file's sums and the counter of the voucher export's lines; less the four of the
    // entries' copies the valuation's card quantities no longer hold (Stharkod, Tarih, Fiyat,
    // KdvOrani); and the 9 of the best sellers' rows and the 11 of the best customers', and the 16
    // of each of the warehouse report's two tables by name and by key; and the code, name and
    // barcode the valuation's card quantities carry to its result.
    EXPECT_EQ(columns, 3679u);
    for (const auto& [name, count] : {std::pair{"Dfatsatir", 86},
                                      {"Dfatsatir2", 86},
                                      {"Dsipsatir", 79},
                                      {"Dsipsatir2", 79},
                                      {"Dirssatir", 64},
                                      {"DMustaylik", 38},
                                      {"DCariCiroRapor", 31}})
        EXPECT_EQ(schema.find(QString::fromLatin1(name))->columns.size(), size_t(count)) << name;

    for (const TableDef& t : schema.tables()) {
        QSet<QString> names;
        for (const ColumnDef& c : t.columns) {
            EXPECT_TRUE(c.type != ColumnType::Text || c.width > 0) << t.name.toStdString();
            names.insert(c.name.toLower());
        }
        EXPECT_EQ(names.size(), qsizetype(t.columns.size())) << t.name.toStdString();
    }
}

TEST_P(WorkDbSchema, FreshDatabaseHoldsEveryDeclaredTableWithItsColumns) {
    GeciciDosyaYarat(work_, Kullanici, SirketAdi);
    auto c = connectWork();
    const QMap<QString, std::vector<BuiltColumn>> built = builtTables(*c);
    EXPECT_EQ(built.size(), 221);

    const Schema schema = GeciciVeritabaniSemasi(SirketAdi);
    for (const TableDef& t : schema.tables()) {
        std::vector<BuiltColumn> expected;
        for (const ColumnDef& col : t.columns)
            expected.push_back({col.name, expectedType(col, onServer())});
        ASSERT_TRUE(built.contains(t.name)) << t.name.toStdString();
        EXPECT_EQ(built.value(t.name), expected) << t.name.toStdString();
    }

    // The only two indexes, both plain, each named after its table.
    EXPECT_EQ(indexes(*c, QStringLiteral("Dfisdosya")),
              (QMap<QString, bool>{{QStringLiteral("Dfisdosya_Satirno"), false}}));
    EXPECT_EQ(indexes(*c, QStringLiteral("DMuhfis")),
              (QMap<QString, bool>{{QStringLiteral("DMuhfis_Satirno"), false}}));
    EXPECT_TRUE(indexes(*c, QStringLiteral("DMuhfis2")).isEmpty());

    EXPECT_EQ(c->scalar(QStringLiteral("SELECT Versiyonno FROM Versiyon")).toInt(),
              GeciciVeritabaniSurumu);
}

INSTANTIATE_TEST_SUITE_P(Backends, WorkDbSchema, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

// Rows written and read through the company connection, the way the areas reach work tables.
class WorkDbRows : public WorkDbTest {
protected:
    void SetUp() override {
        WorkDbTest::SetUp();
        if (IsSkipped())
            return;
        GeciciDosyaYarat(work_, Kullanici, SirketAdi);
        company = company_->connect();
        company->attachWork(work_.path);
    }
    void TearDown() override {
        company.reset();
        WorkDbTest::TearDown();
    }

    const TableDef& declared(const char* name) {
        const TableDef* t = schema.find(QString::fromLatin1(name));
        EXPECT_NE(t, nullptr) << name;
        return *t;
    }

    // A value of its column's type that no other column of the row holds.
    static QVariant sample(const ColumnDef& c, int i) {
        switch (c.type) {
        case ColumnType::Text:
        case ColumnType::Memo:
            return QStringLiteral("ş%1ğ").arg(i).left(c.width > 0 ? c.width : 255);
        case ColumnType::Double:
        case ColumnType::Currency:
            return 1000.25 + i;
        case ColumnType::Date:
            return 45000.5 + i;
        default:
            return 7 + i;
        }
    }

    void insert(const TableDef& t, int seed) {
        TableDef row = t;
        QVariantList values;
        for (size_t i = 0; i < t.columns.size(); ++i)
            values << sample(t.columns[i], seed + int(i));
        row.rows = {values};
        insertFixedRows(*company, row, true);
    }

    // Every row of the table ordered by the given column, each value as text under its name.
    std::vector<QMap<QString, QString>> rows(const TableDef& t, const QString& order) {
        std::vector<QMap<QString, QString>> all;
        Query q(*company, QStringLiteral("SELECT * FROM ") + company->work(t.name) +
                              QStringLiteral(" ORDER BY ") + company->dialect().quote(order));
        for (q.open(); !q.eof(); q.next()) {
            QMap<QString, QString> r;
            for (const ColumnDef& c : t.columns) {
                const bool number = c.type == ColumnType::Double ||
                                    c.type == ColumnType::Currency || c.type == ColumnType::Date;
                const bool text = c.type == ColumnType::Text || c.type == ColumnType::Memo;
                r[c.name] = text     ? q.asText(c.name)
                            : number ? QString::number(q.asDouble(c.name), 'g', 17)
                                     : QString::number(q.asInt64(c.name));
            }
            all.push_back(r);
        }
        return all;
    }

    void empty(const TableDef& t) {
        company->exec(QStringLiteral("DELETE FROM ") + company->work(t.name));
    }

    const Schema schema = GeciciVeritabaniSemasi(QString());
    std::unique_ptr<Connection> company;
};

TEST_P(WorkDbRows, TwinsCopiedIntoEachOtherKeepEveryValueByName) {
    struct Twin {
        const char* one;
        const char* other;
        const char* lineNo;
    };
    for (const Twin& twin : {Twin{"Dfatsatir", "Dfatsatir2", "Dfsatirno"},
                             Twin{"Dsipsatir", "Dsipsatir2", "Dssatirno"}}) {
        SCOPED_TRACE(twin.one);
        const TableDef& one = declared(twin.one);
        const TableDef& other = declared(twin.other);
        ASSERT_NE(one.columnNames(), other.columnNames()); // same names, not the same places
        const QString lineNo = QString::fromLatin1(twin.lineNo);

        insert(one, 0);
        insert(one, 500);
        const auto original = rows(one, lineNo);
        ASSERT_EQ(original.size(), 2u);

        copyRowsByName(*company, one, other, true);
        EXPECT_EQ(rows(other, lineNo), original);

        // Back, filtered and ordered by the tail, with its value bound.
        empty(one);
        copyRowsByName(*company, other, one, true,
                       QStringLiteral("WHERE ") + company->dialect().quote(lineNo) +
                           QStringLiteral(" > :Satir ORDER BY ") + company->dialect().quote(lineNo),
                       {{QStringLiteral("Satir"), original.front().value(lineNo).toInt()}});
        EXPECT_EQ(rows(one, lineNo), (std::vector<QMap<QString, QString>>{original.back()}));
    }
}

TEST_P(WorkDbRows, NamesThatAreNotPlainIdentifiersWorkOnBothEngines) {
    // The days of DMustaylik are named 1 to 31; a copy target adds keywords as names.
    const TableDef& aylik = declared("DMustaylik");
    insert(aylik, 0);
    TableDef hedef;
    hedef.name = QStringLiteral("AylikKopya");
    hedef.text(QStringLiteral("Default"), 10)
        .real(QStringLiteral("31"))
        .real(QStringLiteral("1"))
        .text(QStringLiteral("Order"), 10)
        .text(QStringLiteral("Mustahsil"), 40);
    createTable(*company, hedef, true);
    copyRowsByName(*company, aylik, hedef, true,
                   QStringLiteral("ORDER BY ") + company->dialect().quote(QStringLiteral("1")));

    const auto kaynak = rows(aylik, QStringLiteral("31"));
    const auto kopya = rows(hedef, QStringLiteral("Default"));
    ASSERT_EQ(kopya.size(), 1u);
    for (const char* ad : {"1", "31", "Mustahsil"})
        EXPECT_EQ(kopya.front().value(QString::fromLatin1(ad)),
                  kaynak.front().value(QString::fromLatin1(ad)))
            << ad;
    EXPECT_EQ(kopya.front().value(QStringLiteral("Default")), QString());
}

TEST_P(WorkDbRows, SameNamedCompanyTableAndWorkTableStayApart) {
    // The company's picture table has columns of its own.
    TableDef sirketin;
    sirketin.name = QStringLiteral("Stokresim");
    sirketin.counter(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Stsirano"))
        .text(QStringLiteral("Dosya"), 100);
    createTable(*company, sirketin);

    company->exec(QStringLiteral("INSERT INTO Stokresim (Stsirano, Dosya) VALUES (5, :D)"),
                  {{QStringLiteral("D"), QStringLiteral("kapak.jpg")}});
    company->exec(QStringLiteral("INSERT INTO ") + company->work(QStringLiteral("Stokresim")) +
                      QStringLiteral(" (Stressira, Resim, Anasayfares) VALUES (1, :R, 1)"),
                  {{QStringLiteral("R"), QStringLiteral("kırmızı.jpg")}});

    EXPECT_EQ(company->scalar(QStringLiteral("SELECT Dosya FROM Stokresim")).toString(),
              QStringLiteral("kapak.jpg"));
    EXPECT_EQ(company
                  ->scalar(QStringLiteral("SELECT Resim FROM ") +
                           company->work(QStringLiteral("Stokresim")))
                  .toString(),
              QStringLiteral("kırmızı.jpg"));
    EXPECT_EQ(company->scalar(QStringLiteral("SELECT COUNT(*) FROM Stokresim")).toInt(), 1);
}

TEST_P(WorkDbRows, SelectionMarksOfTenTurkishLettersFitTheirColumn) {
    // Bulk posting marks its rows with Turkish words of up to ten letters.
    company->exec(QStringLiteral("INSERT INTO ") + company->work(QStringLiteral("Dmuhfatsec")) +
                      QStringLiteral(" (Secim) VALUES (:S)"),
                  {{QStringLiteral("S"), QStringLiteral("Bırakılmış")}});
    EXPECT_EQ(company
                  ->scalar(QStringLiteral("SELECT Secim FROM ") +
                           company->work(QStringLiteral("Dmuhfatsec")))
                  .toString(),
              QStringLiteral("Bırakılmış"));
}

INSTANTIATE_TEST_SUITE_P(Backends, WorkDbRows, ::testing::ValuesIn(testBackends()),
                         [](const auto& p) { return backendName(p.param); });

} // namespace
