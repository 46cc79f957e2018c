// The VAT return windows' particulars.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

SchemaSteps vat()
{
    return {
        // A value per scheme, key and computer; each computer keeps its own rows of a scheme.
        {"vat.001 VAT return settings",
         {"CREATE TABLE tblVatSettings (SchemeName {TEXT}, KeyName {TEXT}, ValueName {TEXT}, SystemName {TEXT})",
          "CREATE INDEX IX_tblVatSettings_Scheme ON tblVatSettings (SchemeName, KeyName, SystemName)"}},
    };
}

}  // namespace companydb::steps
