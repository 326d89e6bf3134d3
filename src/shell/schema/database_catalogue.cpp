#include "shell/schema/database_catalogue.h"

#include "shell/data/duzhar.h"
#include "shell/messages/hatamesaj_table.h"

ormo::db::Schema GenelVeritabaniSemasi() {
    ormo::db::Schema schema;
    HatamesajTablosuTanimla(schema);
    return schema;
}

ormo::db::Schema SirketVeritabaniSemasi() {
    ormo::db::Schema schema;
    DuzharTablosuTanimla(schema);
    return schema;
}
