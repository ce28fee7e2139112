/*
 * Checks, word for word, the two messages that kind 1 gives when its current search fails. Both
 * are critical boxes with the caller's title and lines separated by "\r\n". LangId 1 selects
 * German and LangId 2 English. Only the German "not bracketed" text adds diagnostic lines showing
 * the iteration counter, Temp_it(1), the target temperature and I_it(1) to I_it(3).
 */
#include <gtest/gtest.h>

#include "transient/transient_fixture.h"

using TransientMessageTest = TransientTb601Test;

// The kind-1 messages word for word, with the diagnostic lines of the German one.
TEST_F(TransientMessageTest, KindOneMessagesInBothLanguages) {
    const char* title = "TS_S01_CigreTB207_temp_strom_transient_state";
    LangId = 1;
    // These trial currents show in the diagnostic lines, printed without trailing zeros: 0, 1500,
    // 4000.5.
    I_it(1) = 0;
    I_it(2) = 1500;
    I_it(3) = 4000.5;
    // The arguments are the change of state, the iteration counter, Temp_it(1) and the target
    // temperature, which appear as 2, 30000, 61.25 and 95.5 in the first text.
    transient::MessageKind1NotBracketed(title, 2, 30000, 61.25, 95.5);
    transient::MessageKind1Iterations(title, 4, 100);
    LangId = 2;
    // The English text drops the iteration count that the German one gives.
    transient::MessageKind1Iterations(title, 4, 100);
    ASSERT_EQ(ui.messages.size(), 3u);
    for (const auto& m : ui.messages) {
        EXPECT_EQ(m.title, title);
        EXPECT_EQ(m.icon(), sys::vbCritical);
    }
    EXPECT_EQ(ui.messages[0].prompt,
              "In Zustandsänderung 2\r\nkonvergieren die Zeitdauer und Temperatur_neu\r\n"
              "innerhalb der programminternen Iterationseinschränkungen\r\n"
              "nicht über die zu berechnende Stromstärke_neu:\r\n\r\niterationsmerker2= 30000\r\n"
              "Temp_it(1)= 61.25\r\nZustand16(2).Temp= 95.5\r\nI_it(1)= 0\r\nI_it(2)= 1500\r\nI_it(3)= 4000.5\r\n\r\n"
              "Die Berechnung wird an dieser Zustandsänderung abgebrochen.\r\nBitte überprüfen Sie die Eingabedaten\r\n"
              "der Zustandsänderung 2 auf Realitätsnähe\r\nund starten Sie die Berechnung neu !\r\n");
    EXPECT_EQ(ui.messages[1].prompt,
              "In Zustandsänderung 4\r\nkonvergieren die Zeitdauer\r\nund Temperatur_neu auch nach\r\n"
              "100 Iterationsschritten nicht über\r\ndie zu berechnende Stromstärke_neu.\r\n"
              "Die Berechnung wird an dieser Zustandsänderung abgebrochen.\r\nBitte überprüfen Sie die Eingabedaten\r\n"
              "der Zustandsänderung 4\r\nund starten Sie die Berechnung neu !\r\n");
    EXPECT_EQ(ui.messages[2].prompt,
              "At change-of-state 4\r\ntime period and temperature(new)\r\ndo not converge over the calculating "
              "current \r\n- the calculation is cancelled at this change-of-state.\r\nPlease check your input "
              "values\r\nand start the calculation again !\r\n");
}
