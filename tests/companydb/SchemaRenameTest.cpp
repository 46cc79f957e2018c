// The restore's rewrite of a dump script into another schema: the objects move, table data and
// function bodies pass as they are, a table alias named like the company stays an alias.
#include "companydb/PgTools.h"

#include <gtest/gtest.h>

// The rename works in two stages: the names of the schema's objects are taken from the dump's
// table of contents, then the script goes through line by line and a schema prefix is replaced
// where a known object follows it.
TEST(SchemaRenameTest, ObjectsMoveAndDataAndBodiesStay)
{
    // Entries as pg_restore lists them: ids, kind, schema, name and owner. The SCHEMA entry has a
    // dash for its schema and adds no name.
    const QString list = "5; 2615 16385 SCHEMA - shop root\n"
                         "213; 1255 16400 FUNCTION shop fnstockqty() root\n"
                         "239; 1259 16444 TABLE shop tblstock root\n"
                         "240; 1259 16450 VIEW shop vwstockqty root\n"
                         "241; 1259 16452 SEQUENCE shop tblstock_id_seq root\n"
                         "3290; 0 16444 TABLE DATA shop tblstock root\n"
                         "4000; 2620 16500 TRIGGER shop tblstock trig_stock root\n";
    const QSet<QString> objects = companydb::pgtools::ObjectsOf(list, "shop");
    // The function loses its parentheses, the trigger gives its own name and not its table's, and
    // TABLE DATA repeats tblstock, which the set holds once.
    EXPECT_EQ(objects, (QSet<QString>{"fnstockqty", "tblstock", "vwstockqty", "tblstock_id_seq", "trig_stock"}));

    // One object takes the whole script because it has to remember, from line to line, whether it
    // is inside a function body or table data.
    companydb::pgtools::SchemaRename r("shop", "sdrestore_x", objects);
    struct Line {
        const char* in;
        const char* out;
    };
    // The order of the lines matters. The first $$ opens a body that passes unchanged until the
    // closing $$, and COPY opens data that passes until the line with the backslash and dot.
    // Outside these, shop.tblstock is renamed, but shop.qty is not, as qty is no listed object,
    // and myshop.tblstock is not, as shop there is just the end of a longer name.
    const std::vector<Line> script = {
        {"CREATE SCHEMA shop;\n", "CREATE SCHEMA sdrestore_x;\n"},
        {"CREATE FUNCTION shop.fnstockqty() RETURNS trigger\n", "CREATE FUNCTION sdrestore_x.fnstockqty() RETURNS trigger\n"},
        {"    AS $$ BEGIN UPDATE shop.tblstock SET qty = 1;\n", "    AS $$ BEGIN UPDATE shop.tblstock SET qty = 1;\n"},
        {"END $$;\n", "END $$;\n"},
        {"CREATE TABLE shop.tblstock (\n", "CREATE TABLE sdrestore_x.tblstock (\n"},
        {"    shop public.citext,\n", "    shop public.citext,\n"},
        {"CREATE VIEW shop.vwstockqty AS SELECT shop.qty FROM (shop.tblstock shop\n",
         "CREATE VIEW sdrestore_x.vwstockqty AS SELECT shop.qty FROM (sdrestore_x.tblstock shop\n"},
        {"SELECT pg_catalog.setval('shop.tblstock_id_seq', 5, true);\n",
         "SELECT pg_catalog.setval('sdrestore_x.tblstock_id_seq', 5, true);\n"},
        {"COPY shop.tblstock (stockid, note) FROM stdin;\n", "COPY sdrestore_x.tblstock (stockid, note) FROM stdin;\n"},
        {"1\tshop.tblstock CREATE SCHEMA shop;\n", "1\tshop.tblstock CREATE SCHEMA shop;\n"},
        {"\\.\n", "\\.\n"},
        {"CREATE TRIGGER trig_stock AFTER INSERT ON shop.tblstock FOR EACH ROW EXECUTE FUNCTION shop.fnstockqty();\n",
         "CREATE TRIGGER trig_stock AFTER INSERT ON sdrestore_x.tblstock FOR EACH ROW EXECUTE FUNCTION sdrestore_x.fnstockqty();\n"},
        {"ALTER TABLE ONLY myshop.tblstock ADD x;\n", "ALTER TABLE ONLY myshop.tblstock ADD x;\n"},
    };
    for (const Line& l : script)
        EXPECT_EQ(r.line(l.in).toStdString(), std::string(l.out));
}
