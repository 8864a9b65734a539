#pragma once
// The test automation server of the COM tests: registered behind the Word and Excel ProgIDs of the test's
// Wine prefix for the whole run, reading its model and its misbehaviour from a control folder.
#include <string>

// How long one Office call may take in these tests before the session ends the server.
inline constexpr int kTestCallTimeoutMs = 3000;

// Registers the server (beside this program) behind Office's ProgIDs, or with `compatible` behind those of
// a compatible office suite only, reading a new control folder; false when that fails.
// UnregisterTestServer removes every registration.
bool RegisterTestServer(bool compatible = false);
void UnregisterTestServer();

// Writes `name` into the control folder; the next server started reads it.
void WriteControlFile(const std::string& name, const std::string& text);
// What the servers wrote into the control folder's file `name`; empty when there is none.
std::string ReadControlFile(const std::string& name);
// "crash N" or "stall N" for the next servers, empty for none.
void Misbehave(const std::string& what);
// Test automation server processes now running.
int ServerProcesses();
// Waits up to 5 s for every server process to be gone; false when one is still running.
bool NoServerLeft();
