// The footer line: the race file's name written like every other text from outside.
#include "report/pagina.h"
#include "report/rodape.h"

#include <gtest/gtest.h>

namespace {

// The page holds one byte per character, so ã is expected as the single byte E3. Only the part
// after the last slash is shown: "/corridas/Etapa 3.INI" gives "Etapa 3.INI".
TEST(Gravar_Rodape, AsDuasVariantes) {
    SModelo modelo;
    modelo.Arquivo_Corrida = u"/corridas/Etapa 3.INI";
    Pagina embutida, navegador;
    Gravar_Rodape(modelo, false, embutida);
    Gravar_Rodape(modelo, true, navegador);
    EXPECT_EQ(embutida.Bytes(), "<font size=\"1\">Arquivo : Etapa 3.INI (Vers\xE3o 3.4.1)</font>\r\n");
    EXPECT_EQ(navegador.Bytes(),
              "<p style=\"font-size:10; \" >Arquivo : Etapa 3.INI (Vers\xE3o 3.4.1)</p>\r\n");
}

TEST(Gravar_Rodape, NomeComLetrasEMarcacao) {
    SModelo modelo;
    modelo.Arquivo_Corrida = u"/a.b/José & <Łódź> \"1\".ini";
    Pagina pagina;
    Gravar_Rodape(modelo, false, pagina);
    // é and ó fit in one byte (E9, F3), while Ł and ź become decimal references, 321 and 378. The
    // literal is split after F3 because the following d would be read as another hex digit of the
    // escape.
    EXPECT_EQ(pagina.Bytes(), "<font size=\"1\">Arquivo : Jos\xE9 &amp; &lt;&#321;\xF3"
                              "d&#378;&gt; &quot;1&quot;.ini "
                              "(Vers\xE3o 3.4.1)</font>\r\n");
}

TEST(Gravar_Rodape, SemArquivo) {
    SModelo modelo;
    Pagina pagina;
    Gravar_Rodape(modelo, true, pagina);
    EXPECT_EQ(pagina.Bytes(), "<p style=\"font-size:10; \" >Arquivo :  (Vers\xE3o 3.4.1)</p>\r\n");
}

} // namespace
