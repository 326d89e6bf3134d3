#pragma once

#include <QList>
#include <QString>

class QFormLayout;
class QListWidget;
class QWidget;

// The movement-type tick lists of the report windows.

// The type tick list of "<number>-<caption>" entries over the rows of an open query with the
// number and the caption; every entry ticked. The numbers of the unticked entries.
void turListesiDoldur(QListWidget* Liste, const QString& Sql, const QString& No,
                      const QString& Baslik);
QList<int> disaridakiTurler(const QListWidget* Liste);
// " Hareket Tipleri ": the tick list EHartip with "tick all" and "untick all" under it, as a
// row of the form; a window with two lists names and captions the other.
QListWidget* turListesiEkle(QWidget* Sayfa, QFormLayout* Form,
                            const QString& Baslik = QStringLiteral(" Hareket Tipleri "),
                            const QString& Ad = QStringLiteral("EHartip"),
                            const QString& DugmeOnek = QStringLiteral("Sb"));
