/*
 * Builds the HTML pieces of the report pages. The cell, font and paragraph functions return tags
 * as strings, while the page, section and title functions write straight to a Pagina. Opening
 * functions leave their elements open, so the caller must close them in reverse order. The
 * para_navegador flag chooses between a style sheet and a font element, and a section must be
 * closed with the same value it was opened with.
 */
#include "report/formatar_html.h"

#include "report/visoes.h"

#include <cstdlib>

// The first eight follow the order of Nome_Fenda, so lane 1 is at index 0; the other eight are
// softer shades in the same order, with greys for white and black.
const std::string_view Cor_Fundo[16] = {
    "#FF3030", "#FFFFFF", "#00FF00", "#FF9922", "#0000FF", "#FFFF00", "#9900FF", "#000000",
    "#FF8080", "#808080", "#80FF80", "#FFC980", "#8080FF", "#FFFF80", "#C980FF", "#404040",
};

// Goes with Cor_Fundo index by index, so a change of order in one must be made in the other:
// yellow at 5 takes black text, blue at 4 takes white.
const std::string_view Cor_Texto[16] = {
    "#FFFFFF", "#000000", "#000000", "#000000", "#FFFFFF", "#000000", "#FFFFFF", "#FFFFFF",
    "#FFFFFF", "#FFFFFF", "#000000", "#000000", "#FFFFFF", "#000000", "#FFFFFF", "#FFFFFF",
};

const std::string_view Nome_Fenda[8] = {
    "Vermelha", "Branca", "Verde", "Laranja", "Azul", "Amarela", "Roxa", "Preta",
};

// Any other number gives an empty name, so callers need no check of their own before the lookup.
std::string_view Nome_Da_Fenda(int fenda) {
    return fenda >= 1 && fenda <= 8 ? Nome_Fenda[fenda - 1] : std::string_view();
}

namespace {

// An alignment outside the three cases adds no attribute.
void Alinhar(std::string& tag, int alinhamento) {
    switch (alinhamento) {
    case ALINHA_ESQUERDA:
        tag += " align=\"left\"";
        break;
    case ALINHA_CENTRO:
        tag += " align=\"center\"";
        break;
    case ALINHA_DIREITA:
        tag += " align=\"right\"";
        break;
    default:
        break;
    }
}

// N as N, -N as N%.
std::string Tamanho(int tamanho) {
    // Widened first because the lowest int has no positive counterpart in its own type.
    std::string texto = std::to_string(std::abs(static_cast<long long>(tamanho)));
    if (tamanho < 0) {
        texto += '%';
    }
    return texto;
}

} // namespace

// Puts sizes and colours together in one style attribute. A width of -50 and a text colour of
// #FFFFFF give the value width:50%;color:#FFFFFF. A size of 0 or an absent colour is left out, and
// extra is added as it stands, so it must be complete attributes.
std::string Abrir_Celula(int alinhamento, int largura, int altura, Texto_Opcional cor, Texto_Opcional fundo,
                         Texto_Opcional extra) {
    std::string tag = "<td";
    Alinhar(tag, alinhamento);
    if (largura != 0 || altura != 0 || cor || fundo) {
        std::string itens;
        // Puts the separator before an item unless it is the first, so the list has no semicolon
        // at its end.
        const auto item = [&itens](std::string_view nome, std::string_view valor) {
            if (!itens.empty()) {
                itens += ';';
            }
            itens.append(nome).append(valor);
        };
        if (largura != 0) {
            item("width:", Tamanho(largura));
        }
        if (altura != 0) {
            item("height:", Tamanho(altura));
        }
        if (cor) {
            item("color:", *cor);
        }
        if (fundo) {
            item("background-color:", *fundo);
        }
        tag.append(" style=\"").append(itens).append("\"");
    }
    if (extra) {
        tag.append(" ").append(*extra);
    }
    tag += '>';
    return tag;
}

// Differs from Abrir_Celula in writing the sizes as attributes of their own; the style holds just
// the colours, each ended by a semicolon.
std::string Abrir_Celula_Atributos(int alinhamento, int largura, int altura, Texto_Opcional cor,
                                   Texto_Opcional fundo) {
    std::string tag = "<td";
    Alinhar(tag, alinhamento);
    if (largura != 0) {
        tag.append(" width=\"").append(Tamanho(largura)).append("\"");
    }
    if (altura != 0) {
        tag.append(" height=\"").append(Tamanho(altura)).append("\"");
    }
    if (cor || fundo) {
        tag += " style=\"";
        if (cor) {
            tag.append("color:").append(*cor).append(";");
        }
        if (fundo) {
            tag.append("background-color:").append(*fundo).append(";");
        }
        tag += '"';
    }
    tag += '>';
    return tag;
}

std::string Fechar_Celula(bool quebra) {
    return quebra ? "</td>\n" : "</td>";
}

// The sign of tamanho selects the form: 2 gives size 2, -2 gives 2em, and 0 omits the attribute.
std::string Abrir_Fonte(int8_t tamanho, Texto_Opcional face, Texto_Opcional cor) {
    std::string tag = "<font";
    if (face) {
        tag.append(" face=\"").append(*face).append("\"");
    }
    if (tamanho != 0) {
        tag.append(" size=\"").append(std::to_string(std::abs(static_cast<int>(tamanho))));
        if (tamanho < 0) {
            tag += "em";
        }
        tag += '"';
    }
    if (cor) {
        tag.append(" color=\"").append(*cor).append("\"");
    }
    tag += '>';
    return tag;
}

std::string Fechar_Fonte(bool quebra) {
    return quebra ? "</font>\n" : "</font>";
}

// The style attribute is written even when colour and size are both left out.
std::string Abrir_Paragrafo(Texto_Opcional cor, uint8_t tamanho) {
    std::string tag = "<p style=\"";
    if (cor) {
        tag.append("color:").append(*cor).append("; ");
    }
    if (tamanho != 0) {
        tag.append("font-size:").append(std::to_string(tamanho)).append("; ");
    }
    tag += "\" >";
    return tag;
}

std::string Fechar_Paragrafo(bool quebra) {
    return quebra ? "</p>\n" : "</p>";
}

// The browser form sets the font in a style sheet; the other asks Internet Explorer's engine for
// its version 9 mode. The body stays open until Fechar_Pagina.
void Abrir_Pagina(Pagina& pagina, bool para_navegador) {
    pagina << "<html>\n<head>\n";
    if (para_navegador) {
        pagina << "  <style>\n  body { font-family: " << Fonte_Html << " }\n  </style>\n";
    } else {
        pagina << "  <meta http-equiv=\"X-UA-Compatible\" content=\"IE=9\" />\n";
    }
    pagina << "</head>\n<body>\n";
}

// The rule applies to all cells of the document, including those written before it.
void Estilo_Celulas(Pagina& pagina) {
    pagina << "<style>\ntd { border: 1px solid black; font-family: " << Fonte_Html
           << "; font-size: " << int64_t{12} << "; }\n</style>\n";
}

// Leaves the font element open; Fechar_Secao closes it when para_navegador is false.
void Fonte_Pagina(Pagina& pagina) {
    pagina << Abrir_Fonte(2, Fonte_Html);
}

void Abrir_Secao(Pagina& pagina, bool para_navegador) {
    if (para_navegador) {
        Estilo_Celulas(pagina);
    } else {
        Fonte_Pagina(pagina);
    }
}

// Stops inside the bold text of a cell that spans the table, so colunas must be the table's full
// column count. Fechar_Linha_Titulo ends what is opened here.
void Abrir_Linha_Titulo(Pagina& pagina, int colunas) {
    pagina << "  <tr>\n    <td width=\"100%\" colspan=\"" << int64_t{colunas} << "\" align=\"center\"><b>";
}

void Fechar_Linha_Titulo(Pagina& pagina) {
    pagina << "</b></td>\n  </tr>\n";
}

// Leaves the row open after the view's name so that the caller can add to the title; Linha_Titulo
// is the form with nothing to add.
void Inicio_Titulo(Pagina& pagina, const SModelo& modelo, int colunas, int32_t visao) {
    Abrir_Linha_Titulo(pagina, colunas);
    pagina.Texto_Corrida(modelo.Data_Evento);
    pagina << " -- ";
    pagina.Texto_Corrida(modelo.Nome_Evento);
    pagina << "<br>";
    pagina.Texto_Corrida(Nome_Visao(modelo, visao));
}

void Linha_Titulo(Pagina& pagina, const SModelo& modelo, int colunas, int32_t visao) {
    Inicio_Titulo(pagina, modelo, colunas, visao);
    Fechar_Linha_Titulo(pagina);
}

// The browser form opened no element in Abrir_Secao, so there is nothing to close.
void Fechar_Secao(Pagina& pagina, bool para_navegador) {
    if (!para_navegador) {
        pagina << Fechar_Fonte(true);
    }
}

void Fechar_Pagina(Pagina& pagina) {
    pagina << "</body>\n</html>\n";
}
