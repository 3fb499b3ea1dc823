/*
 * Drives player registration, guest registration and password reset, largely through the menus:
 * open one, type into its fields, press a button, then wait for the request the menu holds. The
 * base class's service gives the ordinary answers, and a loopback server with a fixed reply is
 * used where the answer itself is under test. A sign-in is judged by shared client state, the
 * session's username and the global authentication info, which must agree after success and stay
 * empty after a failure.
 */
#include "core/DevicePrefsHelper.h"
#include "core/Globals.h"
#include "core/SessionEvents.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/AuthenticationInfo.h"
#include "online/ForgotPasswordRequest.h"
#include "online/OnlineTest.h"
#include "online/RegisterGuestRequest.h"
#include "online/RegisterPlayerRequest.h"
#include "ui/ForgotPasswordMenu.h"
#include "ui/RegisterAccountMenu.h"
#include "ui/WebLoginMenu.h"

#include <gtest/gtest.h>

namespace Testing {

using namespace Velmora;

class RegistrationTest : public OnlineTest {
protected:
    // Gives null when the template is not found or its object lacks the component, so callers
    // check the result before using it.
    template <typename T> T* InstantiateMenu(const char* name) {
        const Engine::Template* shipped = Engine::Template::Find(name);
        if (!shipped) return nullptr;
        auto* object = Engine::Object::Instantiate(*shipped);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // A control on the menu's screen.
    static Engine::Transform* Control(Menu& menu, const std::string& name) {
        // The lookup goes by object name below the panel, so the names used in the tests must
        // match the menu's template exactly. A menu without a screen gives null.
        return menu.canvasUI ? menu.canvasUI->transform().Find("Panel/" + name) : nullptr;
    }

    static void Type(Menu& menu, const std::string& field, const std::string& text) {
        auto* object = Control(menu, field);
        ASSERT_NE(object, nullptr) << field;
        object->gameObject().template GetComponent<Engine::InputField>()->SetText(text);
    }

    static void Press(Menu& menu, const std::string& button) {
        auto* object = Control(menu, button);
        ASSERT_NE(object, nullptr) << button;
        // The button's listeners are called directly, without a pointer event. What they do at
        // once, such as creating the request, can be checked on the next line.
        object->gameObject().template GetComponent<Engine::Button>()->onClick.Invoke();
    }

    static std::string Feedback(Menu& menu) {
        auto* object = Control(menu, "Feedback");
        // For a missing label the placeholder makes comparisons with an expected message fail and
        // shows the cause in the output.
        return object ? object->gameObject().template GetComponent<Engine::Text>()->text
                      : "<no feedback label>";
    }

    RegisterAccountMenu* OpenRegistration(const std::string& username) {
        auto* menu = InstantiateMenu<RegisterAccountMenu>("Register Account Menu");
        if (!menu) return nullptr;
        menu->open(false);
        // Opening can take several frames, so the fields are filled only once the menu reports
        // itself open.
        RunUntil([&] { return menu->isOpen; });
        Type(*menu, "Username", username);
        Type(*menu, "First Name", "Ada");
        Type(*menu, "Last Name", "Lovelace");
        Type(*menu, "Email", username + "@example.org");
        Type(*menu, "Password", Password);
        Type(*menu, "Repeat Password", Password);
        return menu;
    }

    // Needs the same name in the session and in the authentication info, plus a session id. The
    // pointer is tested before it is followed.
    bool SignedInAs(const std::string& username) const {
        return session->username == username && Globals::authenticationInfo &&
               Globals::authenticationInfo->username == username &&
               !Globals::authenticationInfo->sessionId.empty();
    }

    // Long enough for the five-character rule and distinctive enough that a search of the log for
    // it cannot match by chance.
    static constexpr const char* Password = "correct-horse";
};

TEST_F(RegistrationTest, ValidationStopsAtTheFirstFailingCheck) {
    auto* object = Engine::GameObject::Create("Register");
    // The menu is a bare component with a hand-made label instead of the shipped template. That
    // suffices because ValidateUser takes the values as arguments.
    auto* menu = object->AddComponent<RegisterAccountMenu>();
    auto* label = Engine::GameObject::Create("Feedback", &object->transform())->AddComponent<Engine::Text>();
    menu->feedbackText = label;
    struct Case {
        std::string user, first, last, email, pass1, pass2;
        const char* message; // nullptr: passes
    };
    const std::vector<Case> cases = {
        {"", "", "", "", "", "", "You must enter a username."},
        {"ada", "", "L", "a@b.cd", "12345", "12345", "You must enter a first name"},
        {"ada", "A", "", "a@b.cd", "12345", "12345", "You must enter a last name"},
        {"ada", "A", "L", "a@b.c", "12345", "12345", "You must enter a valid email address."},
        {"ada", "A", "L", "a@[10.0.0.1]", "12345", "12345", nullptr},
        {"ada", "A", "L", std::string(300, 'a') + "@b.cd", "12345", "12345",
         "You must enter a valid email address."},
        {"ada.l", "A", "L", "a@b.cd", "12345", "12345",
         "Your username can only have alphanumeric characters and dashes."},
        {"ada", "Ada Mary", "L", "a@b.cd", "12345", "12345",
         "Your first name can only have alphanumeric characters and dashes"},
        {"ada", "A", "Lové", "a@b.cd", "12345", "12345",
         "Your last name can only have alphanumeric characters and dashes"},
        {"ada", "A", "L", "a@b.cd", "1234", "1234", "Your password must be at least 5 characters."},
        {"ada", "A", "L", "a@b.cd", "123é", "123é", "Your password must be at least 5 characters."},
        {"ada", "A", "L", "a@b.cd", "12345", "12346", "Your two passwords do not match."},
        {"Ada_L-9", "A", "L", "a.b-c@mail.example.org", "12345", "12345", nullptr},
    };
    for (const auto& c : cases) {
        // The address is cut to 20 characters so that the row with 300 letters does not flood the
        // failure output.
        SCOPED_TRACE(c.user + " / " + c.first + " / " + c.last + " / " + c.email.substr(0, 20) + " / " +
                     c.pass1);
        EXPECT_EQ(menu->ValidateUser(c.user, c.first, c.last, c.email, c.pass1, c.pass2),
                  c.message == nullptr);
        if (c.message) {
            // The label is compared before RegisterAccount is called, since that call may write a
            // message of its own.
            EXPECT_EQ(label->text, c.message);
            menu->RegisterAccount();
            EXPECT_EQ(menu->request(), nullptr);
        }
    }
}

TEST_F(RegistrationTest, RefusedDetailsSendNothingAndKeepTheTypedValues) {
    auto* menu = OpenRegistration("ada.l");
    ASSERT_NE(menu, nullptr);
    Press(*menu, "Register");
    EXPECT_EQ(menu->request(), nullptr);
    EXPECT_EQ(Feedback(*menu), "Your username can only have alphanumeric characters and dashes.");
    EXPECT_TRUE(Logged("New player details did not validate! Your username can only have alphanumeric "
                       "characters and dashes."));
    Type(*menu, "Username", "adal");
    Press(*menu, "Register");
    ASSERT_NE(menu->request(), nullptr) << "the other typed values were kept";
    RunUntilFinished(*menu->request());
}

TEST_F(RegistrationTest, PlayerRegistrationSignsInAndATakenNameIsRefused) {
    auto* menu = OpenRegistration("ada");
    ASSERT_NE(menu, nullptr);
    bool called = false;
    // Called directly because a button press has no way to pass a callback. The flag proves that
    // the callback ran, since the expectation inside it would otherwise pass unnoticed.
    menu->RegisterAccount([&] {
        called = true;
        EXPECT_TRUE(menu->isOpen) << "the callback runs before the menu closes";
    });
    ASSERT_NE(menu->request(), nullptr);
    EXPECT_NE(menu->request()->requestTask, nullptr) << "registration shows on the progress bar";
    RunUntilFinished(*menu->request());
    EXPECT_EQ(menu->request()->status, 201);
    EXPECT_TRUE(called);
    // The sign-in is checked without stepping more frames: it must be complete by the time the
    // request counts as finished. Closing the menu may take longer and is awaited below.
    EXPECT_TRUE(SignedInAs("ada"));
    EXPECT_FALSE(webserver->playerID.empty());
    EXPECT_TRUE(Logged("User ada registered!"));
    EXPECT_TRUE(Logged("Register request returned with 201"));
    EXPECT_EQ(Engine::KeyValueStore::GetString(DevicePrefsHelper::PrefUsername), "ada")
        << "registration signs in through the sign-in chain";
    RunUntil([&] { return !menu->isOpen; });
    EXPECT_FALSE(menu->isOpen);

    // Only the client forgets the user; the account stays in the service, so the second attempt
    // meets a taken name and gets 412. The emptied username also lets the check at the end show
    // that the refusal signed nobody in.
    session->username.clear();
    Globals::authenticationInfo.reset();
    auto* again = OpenRegistration("ada");
    ASSERT_NE(again, nullptr);
    Press(*again, "Register");
    ASSERT_NE(again->request(), nullptr);
    RunUntilFinished(*again->request());
    EXPECT_EQ(again->request()->status, 412);
    EXPECT_FALSE(Feedback(*again).empty());
    // The user must see the same reason that the request took from the service's reply.
    EXPECT_EQ(Feedback(*again), again->request()->responseMessage);
    EXPECT_TRUE(Logged("User registration failed: " + again->request()->responseMessage));
    EXPECT_TRUE(again->isOpen);
    EXPECT_TRUE(session->username.empty());
    // Searches the log of the entire test, so it covers the accepted registration as well as the
    // refused one.
    EXPECT_FALSE(AnyLineContains(Password));
}

TEST_F(RegistrationTest, GuestRegistrationSignsInTheNewGuest) {
    auto request = RegisterGuestRequest::Create(ApiUrl(), static_cast<std::int32_t>(SimulationId));
    WebserverManager::RunWebRequest(request);
    RunUntilFinished(*request);
    ASSERT_EQ(request->status, 201);
    // The test supplies no name for a guest, so the name is read from the session, where the
    // sign-in has put it.
    const std::string guest = session->username;
    // With a start position of 0, rfind can match only at the beginning, which makes this a prefix
    // test.
    EXPECT_EQ(guest.rfind("guest_", 0), 0u) << guest;
    EXPECT_TRUE(SignedInAs(guest));
    EXPECT_TRUE(Globals::authenticationInfo->confirmedEmail);
    EXPECT_EQ(request->responseMessage, "The account " + guest + " has been created!");
    EXPECT_TRUE(
        Logged("RegisterPlayerRequest::HandleResponse Account registration attempt complete: The account " +
               guest + " has been created!"));
}

TEST_F(RegistrationTest, AnUnreadableCreatedReplyIsAFailureAndSignsNobodyIn) {
    // The replies are no JSON, an object without fields, and an object with a username but no
    // session id. All carry status 201, so only the body can make the registration fail.
    for (const std::string body : {"<html>created</html>", "{}", "{\"username\":\"x\"}"}) {
        SCOPED_TRACE(body);
        LoopbackServer junk([&](const ReceivedRequest&) { return ServerReply(201, {}, body); });
        const std::string url = junk.Url("/api/");

        auto* object = Engine::GameObject::Create("Register");
        auto* menu = object->AddComponent<RegisterAccountMenu>();
        // Starts at a value the test does not expect, so the 0 checked below proves that the
        // callback ran.
        std::int64_t reported = -1;
        auto player = RegisterPlayerRequest::Create(url, "ada", "A", "L", "a@b.cd", Password, 7,
                                                    [&](std::int64_t status, const std::string& message) {
                                                        reported = status;
                                                        // Passing the outcome on to the menu lets the test
                                                        // check both what the request reported and how the
                                                        // menu reacts to it.
                                                        menu->OnRegistrationResponse(status, message);
                                                    });
        WebserverManager::RunWebRequest(player);
        RunUntilFinished(*player);
        EXPECT_EQ(player->status, 201);
        // The request keeps the HTTP status 201, but the callback receives 0 in its place, so its
        // receiver cannot take the reply for a registration.
        EXPECT_EQ(reported, 0);
        EXPECT_FALSE(player->registeredUser);
        EXPECT_EQ(player->responseMessage, "The service's reply could not be read.");

        auto guest = RegisterGuestRequest::Create(url, 7);
        WebserverManager::RunWebRequest(guest);
        RunUntilFinished(*guest);
        EXPECT_EQ(guest->responseMessage, "The service's reply could not be read.");

        EXPECT_TRUE(session->username.empty());
        EXPECT_EQ(Globals::authenticationInfo, nullptr);
        EXPECT_FALSE(Logged("User ada registered!"));
        EXPECT_TRUE(Logged("User registration failed: The service's reply could not be read."));
    }
}

// Only a 201 that signed the learner in is a registration: other successes, redirects and a missing
// page leave the menu open with a message.
TEST_F(RegistrationTest, AnyAnswerButCreatedIsAFailureWithAMessage) {
    for (const int answer : {200, 202, 300, 404}) {
        SCOPED_TRACE(answer);
        LoopbackServer service([&](const ReceivedRequest&) {
            // The body is a complete sign-in reply, so the status alone must be what prevents the
            // registration.
            return ServerReply(answer, {}, R"({"username":"ada","session_id":"s","player_id":"1"})");
        });
        auto* menu = OpenRegistration("ada");
        ASSERT_NE(menu, nullptr);
        auto player =
            RegisterPlayerRequest::Create(service.Url("/api/"), "ada", "A", "L", "ada@b.cd", Password, 7,
                                          [&](std::int64_t status, const std::string& message) {
                                              menu->OnRegistrationResponse(status, message);
                                          });
        WebserverManager::RunWebRequest(player);
        RunUntilFinished(*player);
        // Closing can take a few frames, so a menu that had begun to close would show it by now.
        Step(3);
        EXPECT_TRUE(menu->isOpen);
        EXPECT_FALSE(Feedback(*menu).empty());
        EXPECT_TRUE(session->username.empty());
        EXPECT_EQ(Globals::authenticationInfo, nullptr);
        // Each round opens a menu of its own, so this one is closed first.
        menu->close(false, true);
    }
}

// A sign-out that forgets the remembered sign-in forgets the account details typed here, on screen as
// well; the names stay.
TEST_F(RegistrationTest, ForgettingTheStoredSignInForgetsTheTypedAccountDetails) {
    auto* menu = OpenRegistration("ada");
    ASSERT_NE(menu, nullptr);
    // The event is raised directly, without a sign-out, which tests the menu's own reaction and
    // leaves the rest of the client alone.
    SessionEvents::storedCredentialsCleared.Invoke();
    for (const char* field : {"Username", "Email", "Password", "Repeat Password"}) {
        auto* object = Control(*menu, field);
        ASSERT_NE(object, nullptr) << field;
        EXPECT_EQ(object->gameObject().GetComponent<Engine::InputField>()->text(), "") << field;
    }
    EXPECT_EQ(Control(*menu, "First Name")->gameObject().GetComponent<Engine::InputField>()->text(), "Ada");
    Press(*menu, "Register");
    // The username is the first value checked, so the emptied field is reported although the
    // address and passwords are gone too.
    EXPECT_EQ(Feedback(*menu), "You must enter a username.");
    EXPECT_EQ(menu->request(), nullptr);
}

// The guest's sign-in chain goes on to the first-time setup; the login menu must not stay open behind
// it, nor come back from the closing confirmation box.
TEST_F(RegistrationTest, GuestRegistrationClosesTheLoginMenu) {
    auto* login = InstantiateMenu<WebLoginMenu>("Login Menu");
    ASSERT_NE(login, nullptr);
    login->open(false);
    RunUntil([&] { return login->isOpen; });
    // The request is made outside the menu, so the menu has to be closed by the sign-in itself and
    // not by one of its own buttons.
    auto request = RegisterGuestRequest::Create(ApiUrl(), static_cast<std::int32_t>(SimulationId));
    WebserverManager::RunWebRequest(request);
    RunUntilFinished(*request);
    ASSERT_EQ(request->status, 201);
    EXPECT_FALSE(login->isOpen);
    login->open(true);
    EXPECT_FALSE(login->isOpen) << "nobody signs in while a user is signed in";
}

TEST_F(RegistrationTest, PasswordResetShowsTheServicesAnswer) {
    auto* menu = InstantiateMenu<ForgotPasswordMenu>("Forgot Password Menu");
    ASSERT_NE(menu, nullptr);
    menu->open(false);
    RunUntil([&] { return menu->isOpen; });

    Type(*menu, "Email", "nobody@example");
    // The domain has no dot, so the address is refused on the client and no request is made.
    // Typing .org after it is all that changes for the second attempt.
    Press(*menu, "Submit");
    EXPECT_EQ(menu->request(), nullptr);
    EXPECT_EQ(Feedback(*menu), "You must enter a valid email address.");
    EXPECT_TRUE(Logged("Testing [[nobody@example]]"));

    Type(*menu, "Email", "nobody@example.org");
    Press(*menu, "Submit");
    ASSERT_NE(menu->request(), nullptr);
    // Read before any frame is stepped, because the service's answer will replace this text.
    EXPECT_EQ(Feedback(*menu), "Requesting password reset...");
    RunUntilFinished(*menu->request());
    EXPECT_EQ(menu->request()->status, 200);
    // One more frame is run before the label is read for the answer.
    Step(1, 1.f / 30.f);
    const std::string answer = Feedback(*menu);
    EXPECT_FALSE(answer.empty());
    // The service's wording is left open. What counts is that the surrounding quotes are gone and
    // the waiting text has been replaced.
    EXPECT_NE(answer.front(), '"');
    EXPECT_NE(answer.back(), '"');
    EXPECT_NE(answer, "Requesting password reset...");
    EXPECT_TRUE(menu->isOpen);
}

TEST_F(RegistrationTest, PasswordResetRemovesOnlyTheSurroundingQuotes) {
    // Only the outer pair of quotes goes: the escaped quotes inside keep their backslashes, so the
    // body is not decoded as JSON. A body of just two quotes becomes an empty message. The
    // statuses differ to show that success and refusal are treated alike.
    for (const auto& [status, body, shown] : std::vector<std::tuple<int, std::string, std::string>>{
             {200, "\"Mail sent to \\\"a@b.cd\\\" soon\"", "Mail sent to \\\"a@b.cd\\\" soon"},
             {400, "\"Invalid address\"", "Invalid address"},
             {202, "\"\"", ""}}) {
        LoopbackServer server([&](const ReceivedRequest&) { return ServerReply(status, {}, body); });
        auto request = ForgotPasswordRequest::Create(server.Url("/api/"), "a@b.cd");
        WebserverManager::RunWebRequest(request);
        RunUntilFinished(*request);
        EXPECT_EQ(request->responseMessage, shown) << body;
    }
}

} // namespace Testing
