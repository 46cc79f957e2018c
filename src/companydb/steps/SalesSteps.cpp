// Tables of sales bills.
#include "companydb/steps/Steps.h"

namespace companydb::steps {

SchemaSteps sales()
{
    return {};
}

}  // namespace companydb::steps
