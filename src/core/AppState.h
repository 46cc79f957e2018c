#pragma once
// The program-wide record of the login's state, and the values kept beside it. Loaded at
// login (and on a company switch); read by everyone.

#include <QDate>
#include <QString>

struct AppStateRecord {
    // Server, company and login
    QString gstrServerName;      // the database server as shown in the status bar
    QString gstrCompanyCode;
    QString gstrCompanyName;
    QString gstrCompanyAddress;
    QString gstrCompanyState;    // upper case
    QString gstrAppExeName;      // registry application name of the company: its database name
    QString gstrSystemName;      // this computer's name
    QString gstrUserID;
    QString gstrUserName;
    QString gstrUserRights;      // the group's rights string
    bool gblnAdminUser = false;
    bool gblnIsServer = true;
    QString gstrInstallType = QStringLiteral("SERVER");
    int gintIdleMinutes = 0;     // minutes without input before the session expires; 0 off
    QString gstrConnectionString;  // the company connection as text, never with a password
    QString gstrDbPassword;        // always empty: database passwords stay with libpq (~/.pgpass)

    // Dates
    QDate gdtAppDate;
    QDate gdtFYStart;
    QDate gdtFYEnd;
    QString gstrDateFormat = QStringLiteral("dd/MMM/yyyy");

    // Number formats
    int gintAmountDecimals = 2;
    int gintQtyDecimals = 2;
    int gintRateDecimals = 2;
    QString gstrAmountFormat = QStringLiteral("#0.00");
    QString gstrQtyFormat = QStringLiteral("#0.00");
    QString gstrRateFormat = QStringLiteral("#0.00");

    // Company switches
    bool gblnTaxEnabled = true;
    bool gblnAgent = false;
    bool gblnPriceList = false;
    bool gblnOffers = false;
    bool gblnBatchCode = false;
    bool gblnMultiBatchRates = false;
    bool gblnExpiry = false;
    bool gblnExpiryDateWise = false;
    bool gblnShowItemCombined = false;
    bool gblnItemsPreloaded = false;
    bool gblnHideProfit = false;
    bool gblnBillwiseAgeing = false;
    bool gblnSMS = false;
    bool gblnTransTransform = false;
    int gintCessMode = 0;
    double gdblCessPer = 0;
    int gintSerialNoMode = 0;
    int gintAdvancedCostRate = 0;
    int gintLanguageID = 0;
    int gintPriceListOptions = 0;
    QString gstrBatchPrefix;
    QString gstrBatchSuffix;
    QString gstrMajorCurrency = QStringLiteral("Rupees");
    QString gstrMinorCurrency = QStringLiteral("Paise");
    bool gblnArabCurrency = false;

    // Transaction transformation between two companies
    QString gstrDestCompany;
    QString gstrSourceCompany;
    QString gstrSwitchCompanyKey;

    // Look of the windows
    QString gstrFontName;             // empty: the system's font
    int gintFontSize = 0;             // 0: the system's size
    bool gblnFontBold = false;
    QString gstrForeColor;            // colours as "#rrggbb"; empty: the system's
    QString gstrFocusBackColor = QStringLiteral("#ffffc0");
    QString gstrFocusForeColor = QStringLiteral("#000000");
    QString gstrGridBackColor;
    QString gstrGridHeaderColor;
    int gintCaseRule = 0;             // casing of FocusTo(..., blnApplyCase): 1 lower, 2 upper, 3 proper
};

// The record itself; single-threaded like the rest of the user interface.
inline AppStateRecord AppState;

// Values of the login kept beside AppState.
inline QString gstrDatabaseName;
inline bool gblnLakhsCrores = true;
inline QString gstrFormBackColor;
