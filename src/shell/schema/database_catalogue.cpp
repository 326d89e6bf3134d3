/*
 * Holds the table-declaring functions of both databases and runs them, in list order, to build a
 * fresh schema at each request. VeritabaniKatalogunuKur has to come first, or the request throws.
 */
#include "shell/schema/database_catalogue.h"

#include <stdexcept>

namespace {

struct Katalog {
    std::vector<TabloTanimlari> genel;
    std::vector<TabloTanimlari> sirket;
    // Tells an empty list that was installed from one that never was.
    bool kuruldu = false;
};

Katalog& katalog() {
    static Katalog k;
    return k;
}

ormo::db::Schema sema(const std::vector<TabloTanimlari>& tanimlar) {
    // A database made without the areas' tables would look valid and break at first use.
    if (!katalog().kuruldu)
        throw std::logic_error("the database catalogue is not installed");
    ormo::db::Schema schema;
    for (TabloTanimlari tanimla : tanimlar)
        tanimla(schema);
    return schema;
}

} // namespace

void VeritabaniKatalogunuKur(std::vector<TabloTanimlari> Genel,
                             std::vector<TabloTanimlari> Sirket) {
    // Replaces both lists whole; a second call does not add to the first.
    katalog() = {std::move(Genel), std::move(Sirket), true};
}

ormo::db::Schema GenelVeritabaniSemasi() {
    return sema(katalog().genel);
}

ormo::db::Schema SirketVeritabaniSemasi() {
    return sema(katalog().sirket);
}
