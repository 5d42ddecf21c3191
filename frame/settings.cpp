// Makes the extended navigation table, and a table with one row added or replaced.
#include "frame/settings.h"

namespace frame {

NavigationTable NavigationTable::extended() {
    return {{{"main", "main"},
             {"bzoom3", "zoom3", "i2_Hit", "zoom4"},
             {"bzoom1", "zoom1"},
             {"bzoom32", "zoom32"},
             {"bzoom9", "zoom9"},
             {"main2", "main2"},
             {"main1", "main1"},
             {"main4", "main4"},
             {"bmain2", "main2"},
             {"main3", "main3"},
             {"bzoom27", "zoom27"},
             {"iner2", "iner2"}}};
}

NavigationTable NavigationTable::with(const NavigationRow& row) const {
    NavigationTable table = *this;
    std::erase_if(table.rows, [&](const NavigationRow& other) { return other.name == row.name; });
    table.rows.push_back(row);
    return table;
}

}  // namespace frame
