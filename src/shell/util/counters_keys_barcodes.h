#pragma once

#include <QString>
#include <functional>

namespace ormo::db {
class Query;
}

// Numbering shared by every area. Each takes the query to use (as a rule the data module's
// scratch query on the company database) and leaves it closed. Column and table names are the
// callers' fixed names, never user text.

// The next key of column Alan of Tablo: after the highest stored and after every key handed out
// before, so the key of a deleted record is never given again. The counter row of the table
// (Anahtarsayac) stays locked until the caller's save ends; no range of the table is locked.
int YeniSiraNo(ormo::db::Query& Sorgu, const QString& Alan, const QString& Tablo);
// Adet (one or more) such keys at once, the first returned: the rest follow it one by one.
int YeniSiraNolar(ormo::db::Query& Sorgu, const QString& Alan, const QString& Tablo, int Adet);
// For a batch inside the caller's transaction: Adet keys of the column taken now in one step,
// which the next Adet asks of YeniSiraNo in this transaction are given without a statement.
// They are this transaction's alone (the counter stays locked until it ends) and are gone with
// it: a save run again takes them again, and keys the batch left unused are never given.
// Only for columns whose keys come from the counter alone, never from a source's own keys.
void YeniSiraNolariAyir(ormo::db::Query& Sorgu, const QString& Alan, const QString& Tablo,
                        int Adet);

// The next number of counter Alan of Msiranum (Tablo is "Msiranum"): add one and read it back
// under the row's lock. Another user's lock is waited out as any save's (platform/db/
// save_retry.h); inside the caller's save the whole save is run again.
int MsiranumNoAl(ormo::db::Query& Sorgu, const QString& Alan, const QString& Tablo);
// The next numbers of several counters of the row at once, in the order of Alanlar.
std::vector<int> MsiranumNolariAl(ormo::db::Query& Sorgu, const QStringList& Alanlar,
                                  const QString& Tablo);

// Rebuilds the counter row from the data. Ilerleme, when given, gets the progress positions
// 0..100 for the wait window the caller shows.
void MsiranumYenidenKur(ormo::db::Query& Sorgu, const std::function<void(int)>& Ilerleme = {});

// The next code beginning with Onek in a code column of Genislik characters; empty (after a
// warning) when earlier codes have letters where the number stands.
QString BelgeNoUret(ormo::db::Query& Sorgu, const QString& Tablo, const QString& Alan,
                    const QString& Onek, int Genislik);

// 20 random characters "*" to "y", by which a writer finds again the row it has just inserted.
QString KeyvalueUret();

// The next automatic EAN-13 barcode of kind Tip (1 or 2) from the settings row; empty without
// that row. The number is used up at once.
QString OtomatikBarkodUret(ormo::db::Query& Sorgu, int Tip);

// EAN-13 check digit of a 12-character code; false when the length differs. A character that
// is not a digit raises ormo::ConversionError.
bool EanKontrolHanesi(const QString& Kod, QString& KontrolHanesi);
