// The track screen's leaderboard, one for every screen that shows it: the exporter's index page
// (indice_visor.js, built in before it), the web edition's "Telão" (web/site/telao.js) and the
// results server's TV page. The rows are the core's (Classificacao_Telao: posicao, numero, nome,
// voltas, diferenca, melhor, cor, corTexto); as many as fit whole are shown, the rest come up one
// whole row at a time, so that no row is ever cut. Its style sheet is placar.css. A page written by
// the program's C++ embeds both as Script_Placar and Estilo_Placar (the generated
// report/indice_visor.h), as index.htm does.
//
// Entry point (plain script, no module; nothing else of the page is touched):
//   var placar = GRPlacar.criar(pai, {pausa: S, rolar: PX, aoParar: f});  // the board, put into pai
//   placar.mostrar(linhas, titulo, primeira)  // new rows; primeira: the row to start from
//   placar.tamanho(zoom)     // letters of 3.4% of the window's height (>= 20 px) times zoom
//   placar.medir()           // measure again at the next step (a change of size or visibility)
//   placar.passo(agora)      // each animation frame (performance.now()): pause, glide, pause...
//   placar.estado()          // {primeira, cabem, rola, fimVisto, estado} for a rotation
//   placar.elemento, placar.paradas (where it stopped, for whoever checks the screen)
//   placar.opcoes            // {pausa, rolar}: may be changed at any time
//   GRPlacar.ANTIGO_MS       // without news this long while a file is followed, the data is old
//   GRPlacar.antigo(ultima, agora), GRPlacar.corridaQueMudou(antes, depois)
var GRPlacar = (function () {
  "use strict";

  var ANTIGO_MS = 60000;

  function criar(pai, opcoes) {
    var o = { pausa: 5, rolar: 50 };
    Object.keys(opcoes || {}).forEach(function (k) { o[k] = opcoes[k]; });
    var elemento = document.createElement("div");
    elemento.id = "placar";
    elemento.innerHTML = '<h2 id="visao-atual"></h2><div id="linhas"><table id="classificacao"><thead><tr>' +
      '<th class="pos">Pos</th><th class="num">N\u00BA</th><th class="piloto">Piloto</th><th class="voltas">Voltas</th>' +
      '<th class="dif">Dif.</th><th class="melhor">Melhor volta</th></tr></thead><tbody></tbody></table></div>';
    pai.appendChild(elemento);
    var janela = elemento.querySelector("#linhas");
    var tabela = elemento.querySelector("#classificacao");
    var titulo = elemento.querySelector("#visao-atual");
    var paradas = [];
    var medida = 0;
    var r = novo(0, 0);

    function novo(primeira, total) {
      return { primeira: Math.min(primeira, Math.max(0, total - 1)), estado: "pausa",
        ate: performance.now() + o.pausa * 1000, y: 0, rola: false, fimVisto: false, cabem: 0, medir: -1 };
    }

    function mostrar(linhas, texto, primeira) {
      var corpo = tabela.tBodies[0];
      corpo.textContent = "";
      linhas.forEach(function (l) {
        var tr = corpo.insertRow();
        [["pos", l.posicao], ["num", l.numero], ["piloto", l.nome], ["voltas", l.voltas], ["dif", l.diferenca]]
          .forEach(function (c) {
            var td = tr.insertCell();
            td.className = c[0];
            td.textContent = String(c[1]);
          });
        var melhor = tr.insertCell();
        melhor.className = "melhor";
        var tempo = document.createElement("span");
        tempo.textContent = l.melhor;
        if (l.cor) {
          tempo.style.background = l.cor;
          tempo.style.color = l.corTexto;
        }
        melhor.appendChild(tempo);
      });
      titulo.textContent = texto || "";
      r = novo(primeira || 0, linhas.length);
    }

    // The rows' box is cut to a whole number of rows, so that no row shows in part.
    function medirAgora() {
      var linhas = tabela.tBodies[0].rows;
      janela.style.height = "";
      if (!linhas.length) return;
      var livre = elemento.clientHeight - janela.offsetTop;
      var cabem = 0;
      while (cabem < linhas.length && linhas[cabem].offsetTop + linhas[cabem].offsetHeight <= livre) ++cabem;
      cabem = Math.max(1, cabem);
      var fim = linhas[cabem - 1].offsetTop + linhas[cabem - 1].offsetHeight;
      janela.style.height = fim + "px";
      r.cabem = cabem;
      r.rola = cabem < linhas.length;
      r.ultima = Math.max(0, linhas.length - cabem); // the first row when the last one shows
      r.primeira = Math.min(r.primeira, r.ultima);
      r.y = topoDaLinha(r.primeira);
      janela.scrollTop = r.y;
    }

    function topoDaLinha(i) {
      var linhas = tabela.tBodies[0].rows;
      return i <= 0 || !linhas[i] ? 0 : linhas[i].offsetTop - linhas[0].offsetTop;
    }

    // Pause, glide one row down, pause... until the last row shows, then glide back to the top.
    function passo(agora) {
      if (elemento.hidden) return;
      if (r.medir !== medida) {
        r.medir = medida;
        medirAgora();
      }
      if (!r.rola && r.y === 0) {
        r.fimVisto = true;
        return;
      }
      if (r.estado === "pausa") {
        if (agora < r.ate) return;
        if (r.primeira >= r.ultima || !r.rola) {
          r.fimVisto = true;
          r.estado = "subindo";
          r.primeira = 0;
        } else {
          r.estado = "descendo";
          r.primeira += 1;
        }
        r.alvo = topoDaLinha(r.primeira);
        r.y0 = r.y;
        r.t0 = agora;
        return;
      }
      var andado = (o.rolar * (agora - r.t0)) / 1000;
      r.y = r.estado === "descendo" ? Math.min(r.alvo, r.y0 + andado) : Math.max(r.alvo, r.y0 - andado);
      janela.scrollTop = r.y;
      if (r.y === r.alvo) {
        r.estado = "pausa";
        r.ate = agora + o.pausa * 1000;
        var parada = { placar: true, linha: r.primeira, y: r.y, rolagem: janela.scrollTop };
        paradas.push(parada);
        if (paradas.length > 200) paradas.shift();
        if (o.aoParar) o.aoParar(parada);
      }
    }

    // Whole pixels for the letters, the lines and the gaps: every row is as high as the next, so
    // that a scroll by whole rows ends on a row's edge.
    function tamanho(zoom) {
      var px = Math.round(Math.max(20, window.innerHeight * 0.034) * (zoom || 1));
      elemento.style.fontSize = px + "px";
      elemento.style.setProperty("--linha", Math.round(px * 1.2) + "px");
      elemento.style.setProperty("--folga", Math.max(1, Math.round(px * 0.1)) + "px");
      ++medida;
    }

    return {
      elemento: elemento,
      opcoes: o,
      paradas: paradas,
      mostrar: mostrar,
      tamanho: tamanho,
      medir: function () { ++medida; },
      passo: passo,
      estado: function () {
        return { primeira: r.primeira, cabem: r.cabem, rola: r.rola, fimVisto: r.fimVisto, estado: r.estado };
      },
    };
  }

  // The first race whose mark (the core's, of its page) changed between two lists of
  // {chave, marca, corrida}, or that the second one brought: its chave, or null.
  function corridaQueMudou(antes, depois) {
    if (!antes || !antes.length || !depois) return null;
    var marcas = {};
    antes.forEach(function (v) { marcas[v.chave] = v.marca; });
    for (var i = 0; i < depois.length; ++i) {
      if (depois[i].corrida && marcas[depois[i].chave] !== depois[i].marca) return depois[i].chave;
    }
    return null;
  }

  return {
    ANTIGO_MS: ANTIGO_MS,
    criar: criar,
    antigo: function (ultima, agora) { return agora - ultima > ANTIGO_MS; },
    corridaQueMudou: corridaQueMudou,
  };
})();
