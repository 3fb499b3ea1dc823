#pragma once

namespace Velmora::LocalService {

class Database;

// Creates the tables a fresh database lacks; an existing database keeps its data.
bool CreateSchema(Database& database);

} // namespace Velmora::LocalService
