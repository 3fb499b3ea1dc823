/*
 * Makes a piece of work fail halfway through Inspect and checks that none of it was kept.
 */
#include "local-service/LocalServiceTest.h"

#include "localservice/Database.h"

namespace Testing {
namespace {

using namespace Velmora::LocalService;

class LocalServiceTransactionTest : public LocalServiceTest {};

TEST_F(LocalServiceTransactionTest, FailedStatementRollsBackEverythingTheWorkDid) {
    const bool committed = service->Inspect([](ServiceContext& context) {
        Account account;
        account.username = "ghost";
        context.accounts.Create(account, context.Now());
        // Fails after the account was created, so there is something to roll back.
        context.database.Prepare("SELECT no_such_column FROM accounts").Step();
    });
    EXPECT_FALSE(committed);
    EXPECT_NE(errors.str().find("SQL error"), std::string::npos);

    // Starts as true, so the check fails if the callback never sets it.
    bool found = true;
    EXPECT_TRUE(service->Inspect([&](ServiceContext& context) {
        found = context.accounts.FindByUsername("ghost").has_value();
    })) << "the failure does not linger into the next piece of work";
    EXPECT_FALSE(found);
}

} // namespace
} // namespace Testing
