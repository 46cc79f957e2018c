/*
 * Follows the text print engine from the tag tree to the bytes sent to a printer: the tags each
 * voucher kind offers, how the fields of a template are measured and filled, how pages are put
 * together, and how the designer edits a template. FillPreview turns the design and the shared
 * bill record into preview text, and RenderTextBill turns preview text and settings into printer
 * codes. The two steps are separate, so the code table tests set txtPreview themselves and need no
 * bill. Tests that print bill values fill the record first, because it is global and keeps what an
 * earlier test left.
 */
#include "TextFixture.h"

#include "support/TestEnv.h"

#include <QRegularExpression>

using namespace printing;
using namespace printtest;

namespace {
const QString CRLF = QStringLiteral("\r\n");
}

TEST(TextTagTree, EveryKindHasItsNodesAndRanges)
{
    struct Case {
        const char* kind;
        int nodes;
        // The ranges are node numbers, first and last, for header, items and footer, and 0 and 0
        // mean that the kind has no such section. For ServiceOutsourcing the header and footer
        // ranges are the same 1 to 32, so one set of tags serves above and below the table.
        TagRanges r;
    } cases[] = {{"Sales", 142, {1, 27, 28, 66, 67, 130}},
                 {"SalesOrder", 103, {1, 21, 22, 50, 51, 91}},
                 {"PurchaseOrder", 103, {1, 21, 22, 50, 51, 91}},
                 {"Return", 82, {1, 17, 18, 49, 50, 70}},
                 {"Accounts", 44, {1, 14, 15, 19, 20, 32}},
                 {"Service", 41, {1, 11, 12, 16, 17, 29}},
                 {"ServiceOutsourcing", 44, {1, 32, 0, 0, 1, 32}},
                 {"Sales Cash", 16, {1, 4, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        ObjectTree tree;
        TagRanges r;
        BuildTagTree(c.kind, tree, r);
        EXPECT_EQ(tree.count(), c.nodes) << c.kind;
        // The extra parentheses are needed: without them the preprocessor would split the braced
        // lists at their commas into more macro arguments.
        EXPECT_EQ((QList<int>{r.MintHeaderStart, r.MintHeaderEnd, r.MintItemStart, r.MintItemEnd, r.MintFooterStart,
                              r.MintFooterEnd}),
                  (QList<int>{c.r.MintHeaderStart, c.r.MintHeaderEnd, c.r.MintItemStart, c.r.MintItemEnd,
                              c.r.MintFooterStart, c.r.MintFooterEnd}))
            << c.kind;
        // Nodes are numbered from 1, so the node numbered count() is the last one.
        EXPECT_EQ(tree.node(tree.count()).text, "]") << c.kind;
    }

    // What a node puts into the template, hint dropped.
    struct Text {
        const char* kind;
        const char* key;
        // The placeholder cannot be worked out from the key. It may have both brackets, only the
        // closing one, only the opening one or none, and its name may differ, as QtyTotal gives
        // <QtyTot>.
        const char* placeholder;
    } texts[] = {{"Sales", "GrAmt", "<GrAmt>"},         {"Sales", "TaxAmt", "TaxAmt>"},
                 {"Sales", "PCD", "<PCD>"},             {"Sales", "QtyTotal", "<QtyTot>"},
                 {"Sales", "SlNo", "SlNo>"},            {"Return", "TxblT", "<TxblT>"},
                 {"SalesOrder", "TAmt", "<TAmt>"},      {"Service", "MOP", "MOP"},
                 {"ServiceOutsourcing", "MobileNo", "<MobileNo"}, {"Accounts", "BIG", "<BIG>..</BIG>"}};
    for (const Text& t : texts) {
        ObjectTree tree;
        TagRanges r;
        BuildTagTree(t.kind, tree, r);
        const int at = tree.indexOf(t.key);
        ASSERT_GT(at, 0) << t.kind << " " << t.key;
        EXPECT_EQ(GetTagText(tree.node(at).text), t.placeholder) << t.kind << " " << t.key;
    }
}

TEST(TextVariables, ValuesArePaddedCutOrCentredToTheirPlace)
{
    FillBill(2, QStringLiteral("Anu Sto"));
    auto d = TextEngine(QString());
    struct Case {
        const char* key;
        // Align 3 pads on the right and 4 on the left; 0, 1 and 2 centre. Centring adds half the
        // shortfall on both sides, with a half rounded to the even number, so the result can miss
        // the width. Seven characters in 10 fall short by 3, 1.5 becomes 2, and the text is 11
        // wide. Five characters in 10 fall short by 5, 2.5 becomes 2, and the text is 9 wide.
        int width, align;
        const char* expected;
    } cases[] = {{"<PartyName>", 10, 3, "Anu Sto   "}, {"<PartyName>", 10, 4, "   Anu Sto"},
                 {"<PartyName>", 10, 0, "  Anu Sto  "}, {"PartyName", 4, 3, "Anu "},
                 {"<InvNo>", 7, 2, "  125  "},        {"<NoSuchTag>", 3, 3, "   "},
                 {"<InvoiceHeader>", 7, 3, "Sales  "}};
    for (const Case& c : cases)
        EXPECT_EQ(d.GetVariableString(c.key, QString(), c.width, c.align), c.expected) << c.key << " " << c.width;
    BillPrintRecord.PartyName = QStringLiteral("Anu S");
    EXPECT_EQ(d.GetVariableString("<PartyName>", QString(), 10, 1), "  Anu S  ");  // shortfall 5: 2 each side

    // Several lines go in whole; computed totals in the company's formats.
    BillPrintRecord.PartyAddress = QStringLiteral("Main Road\r\nKochi");
    EXPECT_EQ(d.GetVariableString("<PartyAddress>", QString(), 4, 3), "Main Road\r\nKochi");
    BillPrintRecord.NonTaxableTotal = QStringLiteral("100.00");
    BillPrintRecord.TaxableTotal = QStringLiteral("250.00");
    // The tag adds both totals, 100.00 + 250.00, and the sum fills its six places exactly.
    EXPECT_EQ(d.GetVariableString("<TxbNT>", QString(), 6, 3), "350.00");
    BillPrintRecord.QtyTotal = QStringLiteral("3");
    BillPrintRecord.FreeTotal = QStringLiteral("1.5");
    // Quantity and free quantity are added, 3 + 1.5, and printed with two decimals, whereas
    // <QtyTot> alone prints the stored text "3" as it is.
    EXPECT_EQ(d.GetVariableString("<F+QtyTot>", QString(), 4, 3), "4.50");
    EXPECT_EQ(d.GetVariableString("<QtyTot>", QString(), 1, 3), "3");
    BillPrintRecord.BillAmount = QStringLiteral("123456.5");
    // The digits are grouped in the Indian manner, three and then twos. With its commas the amount
    // is exactly the 11 characters asked for.
    EXPECT_EQ(d.GetVariableString("<BillAmountF>", QString(), 11, 4), "1,23,456.50");
    // The job card's tags put their caption first.
    EXPECT_EQ(d.GetVariableString("<Party", QStringLiteral("To: "), 0, 3), "");
    // The caption counts towards the width: four characters of "To: " and five of the name fill
    // the nine. At width 0 above, not even the caption is printed.
    EXPECT_EQ(d.GetVariableString("<Party", QStringLiteral("To: "), 9, 3), "To: Anu S");
}

TEST(TextVariables, ItemLinesFillTheirColumnsPageByPage)
{
    FillBill(25);
    auto d = TextEngine(QString());
    // The first line gets values for the computed columns: GrossINC is the rate with tax times the
    // quantity, 118 x 2 = 236.00, and TotalB adds the discount back to the total, 20.00 + 1.50 =
    // 21.5.
    BillPrintRecord.RateInc[0] = QStringLiteral("118");
    BillPrintRecord.Qty[0] = QStringLiteral("2");
    BillPrintRecord.DiscAmt[0] = QStringLiteral("1.50");
    BillPrintRecord.Total[1] = QStringLiteral("0");
    const QString row = QStringLiteral("SlNo>|ItemName  >GrossINC>TotalB>");
    // The block is changed in place: the row text found in it is replaced by the finished lines.
    // That is why it starts as a copy of the row, and why the brackets put around it further down
    // survive.
    QString block = row;
    EXPECT_EQ(d.FillItemDetails(row, block, 1), 1);  // no lines per page: one page
    QStringList lines = block.split(CRLF);
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], "1   |Item001 Soa  236.00  21.5");
    EXPECT_EQ(lines[1], "2   |Item002 Soa" + QString(14, u' '));  // 2 x 0 and 0 + 0 print nothing
    EXPECT_EQ(d.FillItemDetails(QString(), block, 1), 1);

    d.settings.txtNoOfLines = QStringLiteral("10");
    block = QStringLiteral("[") + row + QStringLiteral("]");
    // 25 lines at 10 a page take three pages, 10 + 10 + 5, and the third page is the one filled
    // here.
    EXPECT_EQ(d.FillItemDetails(row, block, 3), 3);
    lines = block.mid(1, block.size() - 2).split(CRLF);
    ASSERT_EQ(lines.size(), 10);  // lines 21 to 25, then five blank lines of the full width
    EXPECT_TRUE(lines[0].startsWith("21  |Item021 Soa"));
    EXPECT_TRUE(lines[4].startsWith("25  |Item025 Soa"));
    for (int i = 5; i < 10; ++i)
        EXPECT_EQ(lines[i], "    |" + QString(25, u' ')) << i;
}

TEST(TextRenderer, FieldsAreMeasuredToTheirCloseOrTheLineEnd)
{
    auto d = TextEngine(QString());
    struct Case {
        const char* find;
        const char* text;
        // The field runs from the tag to its "]" on the same line. On the way a formatting tag
        // counts as blanks: in "<A>  <B>  ]" the 2 + 3 + 2 places give seven. Letters are left
        // out, so " ab " gives two blanks. Another value tag or a line break before the "]" leaves
        // the bare tag, and a tag that is not in the text comes back unchanged.
        const char* field;
    } cases[] = {{"<PartyName>", "Customer :<PartyName>          ]\r\n", "<PartyName>          ]"},
                 {"<PartyName>", "Customer :<PartyName> \r\nX]", "<PartyName>"},
                 {"<A>", "x<A>  <C>  ]", "<A>"},
                 {"<A>", "x<A>  <B>  ]", "<A>       ]"},
                 {"<A>", "x<A> ab ]", "<A>  ]"},
                 {"<A>", "<A>   ", "<A>   "},
                 {"<A>", "<A><BIG>  ]</BIG>", "<A>       ]"},  // counted as blanks, then not found
                 {"<Z>", "<A>  ]", "<Z>"}};
    for (const Case& c : cases)
        EXPECT_EQ(d.FindReplaceString(c.find, c.text), c.field) << c.text;

    // Measured at the first occurrence; only the same field text elsewhere is replaced.
    FillBill(1, QStringLiteral("Anu Stores and Sons Ltd"));
    // The first field is 11 + 10 + 1 = 22 characters and the name has 23, so its last letter is
    // cut. The second field has the same text and is filled too. The last two differ from it and
    // stay as they are.
    QString t = QStringLiteral("<PartyName>          ]|<PartyName>          ]|<PartyName> ]|<BIG><PartyName></BIG>");
    d.setPrintVariable(t, "<PartyName>", 3);
    EXPECT_EQ(releaseValues(t), "Anu Stores and Sons Lt|Anu Stores and Sons Lt|<PartyName> ]|<BIG><PartyName></BIG>");
}

TEST(TextRenderer, PagesRepeatTheTopAndEndWithTheContinuedLine)
{
    FillBill(9);
    auto d = TextEngine(QStringLiteral("Bill <InvNo>   ]\r\n<TABLE>\r\nSlNo>ItemName    >\r\nTotal <BillAmount>"));
    // Nine lines at four a page give pages of 4, 4 and 1. The last page is filled up with three
    // blank rows, so that what follows the table keeps its place on the paper.
    d.settings.txtNoOfLines = QStringLiteral("4");
    d.settings.txtfooterLines = QStringLiteral("2");
    ASSERT_TRUE(d.FillPreview());
    // The field <InvNo>   ] is 11 places wide, so 125 is followed by eight blanks. The <TABLE>
    // line does not vanish but leaves a line with a single blank.
    const QString top = QStringLiteral("Bill 125        \r\n \r\n");
    auto item = [](int n) { return QStringLiteral("%1Item%2 Soap").arg(n, -4).arg(n, 3, 10, QLatin1Char('0')); };
    // A blank row keeps the full width of a filled one: 4 places for the number and 12 for the
    // name.
    const QString blank(16, u' ');
    // The total is printed on the last page only; the earlier pages end with the line naming the
    // next page.
    const QString expected = top + item(1) + CRLF + item(2) + CRLF + item(3) + CRLF + item(4) +
                             "\r\nContinued to page .... 2\r\n\r\n\r\n" + top + item(5) + CRLF + item(6) + CRLF +
                             item(7) + CRLF + item(8) + "\r\nContinued to page .... 3\r\n\r\n\r\n" + top + item(9) +
                             CRLF + blank + CRLF + blank + CRLF + blank + "\r\nTotal 180.00      ";
    EXPECT_EQ(d.previewText(), expected);
    EXPECT_EQ(d.caption(), "PrintDesignerDos-Test(Sales)");
}

TEST(TextRenderer, HeaderTagsWorkAboveTheTableAndFooterTagsBelowIt)
{
    FillBill(3);
    BillPrintRecord.SalesMan = QStringLiteral("RAJU");
    // A tag used on the wrong side of the table stays in the output as typed. <BillAmount> is a
    // footer tag and <InvNo> a header tag, while <CFInvNo> is the tag that gives the invoice
    // number below the table.
    auto sales = TextEngine(QStringLiteral("<InvNo> <BillAmount>\r\n<TABLE>\r\nSlNo>\r\n<InvNo> <BillAmount> <CFInvNo>"));
    ASSERT_TRUE(sales.FillPreview());
    EXPECT_EQ(sales.previewText(),
              "125     <BillAmount>\r\n \r\n1   \r\n2   \r\n3   \r\n<InvNo> 60.00        125      ");

    // The job card has only header tags: they serve below the table too, but for the eight
    // that belong to the top of the card.
    auto card = TextEngine(QStringLiteral("<InvNo> <Staff>\r\n<TABLE>\r\n\r\n<InvNo> <Staff>"),
                           QStringLiteral("ServiceOutsourcing"));
    ASSERT_TRUE(card.FillPreview());
    // <InvNo> is one of the eight tags kept to the top of the card, so it stays unfilled below,
    // while <Staff> prints the salesman in both places.
    EXPECT_EQ(card.previewText(), "125     RAJU   \r\n\r\n\r\n<InvNo> RAJU   ");
}

TEST(TextRenderer, BadTemplatesAreToldAndLeaveThePreview)
{
    sdtest::MessageRecorder msgs;
    FillBill(2);
    auto d = TextEngine(QStringLiteral("A\r\n<TABLE>\r\nSlNo>\r\n"));
    ASSERT_TRUE(d.FillPreview());
    // Kept as the reference: a template that fails must leave this earlier preview untouched, and
    // the design text as well, so the user can go on correcting it.
    const QString good = d.txtPreview;
    struct Case {
        const char* design;
        const char* message;
    } cases[] = {{"A\r\nSlNo>\r\n", "Please specify Table Tag <TABLE>"},
                 {"<ROW2>A\r\n<TABLE>\r\nSlNo><ROW1>\r\nQty>", "The tag <ROW2> must close the item rows"},
                 {"A\r\n<TABLE>\r\nSlNo>", "The item row below <TABLE> must end with a line break."}};
    for (const Case& c : cases) {
        d.txtDesign = c.design;
        msgs.clear();
        msgs.answers = {sd::MsgResult::Ok, sd::MsgResult::No};  // No to the restore offered after a missing table
        EXPECT_FALSE(d.FillPreview()) << c.design;
        ASSERT_FALSE(msgs.messages.empty());
        EXPECT_TRUE(msgs.messages.front().text.startsWith(c.message)) << msgs.messages.front().text.toStdString();
        EXPECT_EQ(d.txtPreview, good);
        EXPECT_EQ(d.txtDesign, c.design);
    }
    d.txtDesign = QStringLiteral("A\r\n<TABLE>\r\nSlNo>\r\n");
    // The design is sound again at this point, so the refusal can only come from the negative
    // number of footer lines.
    d.settings.txtfooterLines = QStringLiteral("-1");
    msgs.clear();
    EXPECT_FALSE(d.FillPreview());
    EXPECT_EQ(d.txtPreview, good);
}

TEST(TextRenderer, DotMatrixAndThermalJobsFollowTheCodeTables)
{
    auto d = TextEngine(QString());
    d.txtPreview = QStringLiteral("A=B");
    d.settings.cboFont = QStringLiteral("ROMAN");
    d.settings.cboFontSize = QStringLiteral("12");
    d.settings.txtLeft = QStringLiteral("2");
    d.settings.txtReverseFeed = QStringLiteral("3");
    d.settings.txtPaperFeeder = QStringLiteral("1");
    // A reverse feed of 3 lines is sent as 3 x 36 = 108. The left margin of 2 becomes two blanks
    // before the text, the "=" is replaced by a line character, and the paper feeder of 1 adds one
    // line break at the end.
    EXPECT_EQ(d.RenderTextBill(false), Bytes({0x1B, 0x6A, 108, 0x1B, 0x40, 0x1B, 0x74, 0x01, 0x1B, 0x50, 0x1B, 0x78, 0x01,
                                              0x1B, 0x6B, 0x00, 0x12, ' ', ' ', 'A', 0xCD, 'B', '\r', '\n'}));

    auto t = TextEngine(QString());
    t.txtPreview = QStringLiteral("<BIG>T</BIG>\r\n<CASHDRAWER>");
    t.settings.txtPaperFeeder = QStringLiteral("2");
    // The tags become codes at the place where they stand. The paper feeder of 2 adds two line
    // breaks, and they come before the closing codes, which end each thermal job here.
    EXPECT_EQ(t.RenderTextBill(true),
              Bytes({0x1B, 0x40, 0x1B, 0x21, 0x20, 'T', 0x1B, 0x21, 0x00, '\r', '\n', 0x1B, 0x70, 0x30, 0x37, 0xF8, '\r',
                     '\n', '\r', '\n', 0x1B, 0x69, 0x1B, 0x70, 0x20, 0x30, 0x48, 0x48}));

    // Reverse feeds in steps of seven lines.
    d.txtPreview.clear();
    d.settings.txtLeft = QStringLiteral("0");
    d.settings.txtPaperFeeder = QStringLiteral("0");
    d.settings.cboFont = QStringLiteral("<DEFAULT>");
    struct Feed {
        const char* reverse;
        // One step carries at most 7 lines, 7 x 36 = 252 or 0xFC. Eight lines are therefore sent
        // as 252 and then 36 or 0x24, and fourteen as 252 twice. Zero and negative numbers send no
        // step.
        QByteArray head;
    } feeds[] = {{"8", Bytes({0x1B, 0x6A, 0xFC, 0x1B, 0x6A, 0x24})},
                 {"14", Bytes({0x1B, 0x6A, 0xFC, 0x1B, 0x6A, 0xFC})},
                 {"0", QByteArray()}, {"-2", QByteArray()}};
    for (const Feed& f : feeds) {
        d.settings.txtReverseFeed = f.reverse;
        EXPECT_EQ(d.RenderTextBill(false), f.head + Bytes({0x1B, 0x40, 0x1B, 0x74, 0x01, 0x1B, 0x50, 0x12})) << f.reverse;
    }

    // Condensed: <SML> has no code on either and is dropped, never printed as text; the pitch and
    // closing codes change; thermal drops the typeface tags; dot matrix prints line characters.
    d.settings.txtReverseFeed = QStringLiteral("0");
    d.settings.optCondensed = true;
    d.settings.cboFontSize = QStringLiteral("8");
    d.txtPreview = QStringLiteral("<SML>_|</BIG>`");
    EXPECT_EQ(d.RenderTextBill(false), Bytes({0x1B, 0x40, 0x1B, 0x74, 0x01, 0x1B, 0x4D, 0x0F}) +
                                           Bytes({0xC4, 0xB3, 0x1B, 0x0F, 0xF0}));
    t.settings.optCondensed = true;
    t.settings.txtPaperFeeder = QStringLiteral("0");
    t.txtPreview = QStringLiteral("<SML><ROMAN>_<B>");
    // The "_" stays as it is on the thermal printer, while the dot matrix job above turns it into
    // a line character.
    EXPECT_EQ(t.RenderTextBill(true), Bytes({0x1B, 0x40, 0x1B, 0x21, 0x08}) + QByteArray("_") +
                                          Bytes({0x1B, 0x21, 0x10, 0x1B, 0x69, 0x1B, 0x70, 0x20, 0x30, 0x48, 0x48}));

    // Settings that cannot be used send nothing and say why.
    QString why;
    d.settings.cboFontSize = QStringLiteral("big");
    // An unusable setting gives an empty job, and the reason comes back through the optional
    // pointer. A caller must therefore test for an empty result before sending.
    EXPECT_TRUE(d.RenderTextBill(false, &why).isEmpty());
    EXPECT_EQ(why, "The font size \"big\" is not a number.");
    t.settings.txtPaperFeeder = QStringLiteral("-1");
    EXPECT_TRUE(t.RenderTextBill(true, &why).isEmpty());
}

TEST(TextRenderer, BillValuesPrintAsTextNeverAsPrinterCodes)
{
    // Both the party name and the item name look like tags, one of them a tag that has a printer
    // code. They must come out letter by letter and must not be filled or acted on a second time.
    FillBill(1, QStringLiteral("<CASHDRAWER><InvNo>"));
    BillPrintRecord.ItemName[0] = QStringLiteral("<B>Soap</B>");
    BillPrintRecord.Narration = QStringLiteral("<TABLE> \u20ac5 \uF71B");
    auto d = TextEngine(
        QStringLiteral("<PartyName>        ]\r\n<TABLE>\r\nItemName     >\r\n<Narration>    ]\r\n<CASHDRAWER>"));
    ASSERT_TRUE(d.FillPreview());
    // The preview still shows the template's own <CASHDRAWER>, because it turns into a code only
    // when the job is rendered. The private-use character in the narration cannot be printed and
    // becomes "?".
    EXPECT_EQ(d.previewText(),
              QStringLiteral("<CASHDRAWER><InvNo> \r\n \r\n<B>Soap</B>  \r\n<TABLE> \u20ac5 ?    \r\n<CASHDRAWER>"));
    // What the paper shows: the template's drawer tag is a code, the values stay as typed.
    EXPECT_EQ(d.paperText(), QStringLiteral("<CASHDRAWER><InvNo> \r\n \r\n<B>Soap</B>  \r\n<TABLE> \u20ac5 ?    \r\n"));
    d.settings.txtPaperFeeder = QStringLiteral("0");
    const QByteArray job = d.RenderTextBill(true);
    // The euro sign goes out as the single byte 0x80. The literal is split after it because the 5
    // that follows would otherwise be read as part of the hexadecimal escape.
    EXPECT_EQ(job, Bytes({0x1B, 0x40}) + "<CASHDRAWER><InvNo> \r\n \r\n<B>Soap</B>  \r\n<TABLE> \x80" "5 ?    \r\n" +
                       Bytes({0x1B, 0x70, 0x30, 0x37, 0xF8, 0x1B, 0x69, 0x1B, 0x70, 0x20, 0x30, 0x48, 0x48}));

    // A placeholder without "<" is not looked for inside a value printed before it.
    BillPrintRecord.PartyName = QStringLiteral("MOP Traders");
    auto service = TextEngine(QStringLiteral("<PartyName>          ] MOP\r\n<TABLE>\r\n\r\n"), QStringLiteral("Service"));
    ASSERT_TRUE(service.FillPreview());
    EXPECT_TRUE(service.previewText().startsWith("MOP Traders            " + QString(3, u' ') + "\r\n"));
}

TEST(TextTemplates, EachVoucherTypeGetsItsBuiltInTemplate)
{
    AppState.gstrCompanyName = QStringLiteral("Sree Traders");
    PrintDesigner d;
    struct Case {
        const char* type;
        const char* scheme;
        int printerType;
        const char* mark;  // a line only that template has
        // The number of closing marks at the start of the text, one for each empty tag entry. It
        // can be lower than the number of nodes in the tree: Sales has 91 or 118 here against 142
        // nodes.
        int tags;
    } cases[] = {{"Sales", "WHOLESALE -FAST", -1, "SlNo>|ItemName                  >|TPer>|Rate>", 91},
                 {"Sales", "RETAIL -FAST", -1, "  RateINC>  MRP  > TPer> TaxAmt>  Total><ROW2>", 118},
                 {"Sales", "RETAIL -FAST", 1, "<CASHDRAWER>", 118},
                 {"SalesDUP", "DOS PRINT", 0, "SlNo>|ItemName  >|TPer>|Rate>|Qty >|TaxAmt>|TotalC>|", 87},
                 {"Stock Adjustment", "DOS PRINT", 1, "<BIG>STOCK ADJUSTMENT</BIG>\r\nSree Traders\r\n", 87},
                 {"Receipt", "x", -1, "SlNo>CrLedger>", 35},
                 {"ServiceReceipt", "x", -1, "SlNo>Service>", 35},
                 {"Receipt Note", "x", -1, "SlNo>ItemName                  >Qty  >Rate  >TotalC   >", 87},
                 {"Sales Return", "RETAIL -FAST", 1, "<BIG>SALES RETURN</BIG>", 87},
                 {"ServiceOutsourcing", "x", -1, "Mobile   : <MobileNo\r\n", 44}};
    for (const Case& c : cases) {
        // The voucher type is taken from MVchType and not from the first argument, which is why
        // any word can be passed there. The graphical engine's method of the same name does go by
        // that argument.
        d.MVchType = c.type;
        d.settings.cboPrinterType = c.printerType;
        const QString text = d.FillTemplateStrValue(QStringLiteral("ignored"), c.scheme);
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.mark))) << c.type << " " << c.scheme;
        EXPECT_TRUE(text.startsWith(QString(c.tags, QChar(0x00DC)) + QChar(0x00A2))) << c.type;
        // Two marks divide the text into three parts: the tag entries come first and the template
        // second.
        EXPECT_EQ(text.count(QChar(0x00A2)), 2) << c.type;
    }
    for (const char* none : {"Purchase", "Sales Cash"}) {
        d.MVchType = none;
        EXPECT_EQ(d.FillTemplateStrValue("Sales", "RETAIL -FAST"), "") << none;
    }
}

TEST(TextTemplates, ATagWrittenIntoTheTreeIsStoredBeforeTheTemplate)
{
    auto d = TextEngine(QStringLiteral("T"), QStringLiteral("Accounts"));
    d.settings.cboFont = QStringLiteral("ROMAN");
    d.settings.cboFontSize = QStringLiteral("12");
    // SaveInTreTag works on the selected node with the font and size in the settings, so the node
    // has to be selected and ticked, and the settings filled, before the call.
    d.trvPrint.selected = d.trvPrint.indexOf(QStringLiteral("CrLedger"));
    d.trvPrint.node(d.trvPrint.selected).checked = true;
    d.SaveInTreTag();
    const QString tags = d.ComposeTextSchemeText().section(QChar(0x00A2), 0, 0);
    const QStringList entries = tags.split(QChar(0x00DC));
    // Each of the 44 nodes closes its entry, so the split gives one more, empty, piece at the end.
    // Entries count from 0 and nodes from 1: entry 14 is node 15, the ItemDetails heading. It was
    // given the same font although only CrLedger was ticked.
    ASSERT_EQ(entries.size(), 45);  // one per node, each closed
    EXPECT_EQ(entries[14], QStringLiteral("ItemDetails\u00a3ROMAN\u00a312\u00a31"));
    EXPECT_EQ(entries[16], QStringLiteral("CrLedger\u00a3ROMAN\u00a312\u00a31"));
    EXPECT_EQ(entries[0], "");
}

TEST(TextDesigner, ADoubleClickedTagOverwritesTheBlanksAfterTheRememberedCaret)
{
    const QString shown = QString(QChar(kShownBlankChar));
    struct Case {
        const char* kind;
        const char* key;
        QString text;
        int caret;
        QString expected;
    } cases[] = {
        {"Sales", "PartyCode", "A     Z", 1, "A<PartyCode>Z"},       // five blanks taken, then inserted
        {"Sales", "PartyName", "A" + QString(13, u' ') + "X", 1, "A<PartyName>  X"},
        {"Sales", "PartyName", "AB", 0, "<PartyName>AB"},              // no blanks: the text moves right
        {"Sales", "PartyName", "A  ", 1, "A<PartyName>"},              // two blanks at the end: grows by 9
        {"Sales", "PartyName", "AB", 2, "AB<PartyName>"},              // at the very end: appended
        {"Sales", "PartyName", "AB", 40, "AB<PartyName>"},             // a caret left behind a shorter text
        {"Sales", "PartyName", "A" + shown.repeated(3) + "X", 1, "A<PartyName>X"},  // shown blanks too
        {"Sales", "PartyName", "A\n   B", 1, "A<PartyName>\n   B"},     // a line end is no blank
        {"Sales", "TxblT", "x", 1, "x<TxblT>"},                        // the hint after "[" dropped
        {"Sales", "GrAmt", "", 0, "<GrAmt>"},
        {"Sales", "TaxAmt", "", 0, "TaxAmt>"},
        {"Sales", "BIG", "", 0, "<BIG>..</BIG>"},
        {"ServiceOutsourcing", "MobileNo", "", 0, "<MobileNo"},
    };
    for (const Case& c : cases) {
        PrintDesigner d = TextEngine(QString(), c.kind);
        d.txtDesignTag = c.caret;
        QString text = c.text;
        // The text is edited in place, and the result tells whether a tag was inserted.
        ASSERT_TRUE(d.trvPrint_DblClick(d.trvPrint.indexOf(c.key), text)) << c.key;
        EXPECT_EQ(text, c.expected) << c.key << " at " << c.caret;
        // The remembered caret follows the tag, so the next one goes after it.
        const QString tag = GetTagText(d.trvPrint.node(d.trvPrint.indexOf(c.key)).text);
        // A caret beyond the end counts as the end: 40 in "AB" becomes 2, and after the 11
        // characters of <PartyName> the caret stands at 13.
        EXPECT_EQ(d.txtDesignTag, std::min<int>(c.caret, c.text.size()) + tag.size()) << c.key;
    }

    // Section headings (and nothing selected) insert nothing and keep the caret.
    PrintDesigner d = TextEngine(QString());
    d.txtDesignTag = 3;
    for (const char* heading : {"Header", "ItemDetails", "ReportFooter", "FormatingTags"}) {
        // The caret at 3 stands right before three blanks, so a heading that was wrongly inserted
        // would overwrite them and show in the text.
        QString text = "ABC   ";
        EXPECT_FALSE(d.trvPrint_DblClick(d.trvPrint.indexOf(heading), text)) << heading;
        EXPECT_EQ(text, "ABC   ");
    }
    QString text = "ABC";
    EXPECT_FALSE(d.trvPrint_DblClick(0, text));
    EXPECT_EQ(d.txtDesignTag, 3);

    // A caret at the start of the text is never remembered.
    d.rememberCaret(0);
    // The 0 is ignored and the earlier 3 stays, while any later place, such as the 7 below,
    // replaces it.
    EXPECT_EQ(d.txtDesignTag, 3);
    d.rememberCaret(7);
    EXPECT_EQ(d.txtDesignTag, 7);

    // "InheritedTags" names the section of the selected node.
    EXPECT_EQ(d.newTagSection(d.trvPrint.indexOf("TaxAmt")), "ItemDetails");
    // A section heading counts as belonging to its own section, and with no node selected the name
    // is empty.
    EXPECT_EQ(d.newTagSection(d.trvPrint.indexOf("ReportFooter")), "ReportFooter");
    EXPECT_EQ(d.newTagSection(0), "");
}

TEST(TextDesigner, RulerAndShownSpaces)
{
    const QString ruler = RulerText();
    ASSERT_EQ(ruler.size(), kRulerColumns);
    EXPECT_TRUE(ruler.startsWith("''''!''''1''''!''''2"));
    EXPECT_EQ(ruler.mid(90, 11), "''''!''''0'");  // column 100 shows the last digit of its tens
    EXPECT_EQ(ruler.mid(194, 6), "!''''0");
    // The "!" marks stand at columns 5, 15 and so on up to 395, which makes 40, and the digits at
    // 10 to 390, which makes 39. The remaining columns are apostrophes.
    EXPECT_EQ(ruler.count(u'!'), 40);
    EXPECT_EQ(ruler.count(u'\''), kRulerColumns - 40 - 39);

    struct Case {
        const char* width;
        // The width is read as a number and its fraction dropped, so 40.9 marks 40 columns. Blank,
        // unreadable and negative widths mark none, and a width beyond the ruler stops at its end.
        int columns;
    } widths[] = {{"60", 60}, {"40.9", 40}, {"", 0}, {"abc", 0}, {"-5", 0}, {"900", kRulerColumns}};
    for (const Case& c : widths)
        EXPECT_EQ(RulerSelectText(c.width), ruler.left(c.columns)) << c.width;

    const QString shown = ShowSpaces(" A  B ", true);
    // Each blank is replaced by one mark, including those at both ends and both of a pair, so the
    // text keeps its length and switching back restores it.
    EXPECT_EQ(shown, QString("\u00baA\u00ba\u00baB\u00ba"));
    EXPECT_EQ(ShowSpaces(shown, false), " A  B ");
}

TEST(TextRenderer, ShownSpacesAreMeasuredAsTheBlanksTheyStandFor)
{
    // The name has 17 characters and fits its field of 11 + 6 + 1 = 18 places. If the shown marks
    // were not counted as blanks, the field would shrink to the bare tag and the name would be cut
    // after 11.
    FillBill(2, QStringLiteral("Anu Stores Kollam"));
    const QString design =
        QStringLiteral("To:<PartyName>      ]\r\n<TABLE>\r\nSlNo>|ItemName    >  |\r\nEnd   <InvNo>   \r\n");
    auto plain = TextEngine(design);
    ASSERT_TRUE(plain.FillPreview());
    auto shown = TextEngine(ShowSpaces(design, true));
    ASSERT_TRUE(shown.FillPreview());
    EXPECT_EQ(shown.previewText(), plain.previewText());
    EXPECT_TRUE(plain.previewText().startsWith("To:Anu Stores Kollam")) << plain.previewText().toStdString();
    EXPECT_TRUE(plain.previewText().contains("2   |Item002 Soap")) << plain.previewText().toStdString();
}

// The built-in invoices print the bill's invoice discount under its caption.
TEST(TextTemplates, TheInvoicesPrintTheInvoiceDiscount)
{
    FillBill(1);
    BillPrintRecord.Discount = QStringLiteral("2.14");
    for (const char* scheme : {"RETAIL -FAST", "WHOLESALE -FAST"}) {
        PrintDesigner t;
        t.MVchType = QStringLiteral("Sales");
        t.settings.cboPrinterType = 0;
        // One designer supplies the built-in scheme and a second one prints it. Only the part
        // between the two marks is handed over, as that is the template itself without the tag
        // entries and the settings.
        auto d = TextEngine(t.FillTemplateStrValue(QString(), QString::fromLatin1(scheme)).section(QChar(0x00A2), 1, 1));
        ASSERT_TRUE(d.FillPreview()) << scheme;
        // The caption may be padded with any number of blanks before the colon, since the two
        // templates need not line it up alike.
        EXPECT_TRUE(d.previewText().contains(QRegularExpression(QStringLiteral("Discount +: 2\\.14"))))
            << scheme << "\n" << d.previewText().toStdString();
    }
}
