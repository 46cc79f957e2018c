// Tables of items, group items, price lists, ledgers and account groups.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

SchemaSteps masters()
{
    return {};
}

}  // namespace companydb::steps
