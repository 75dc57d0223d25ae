// The viewer of index.htm: shows one view at a time as a leaderboard for a TV (the core's rows, from
// the view's script) or, one key away, as its report page in a frame; follows the folder's updates
// through its status script, shows first the race an update changed, turns through the views and
// scrolls by whole rows what does not fit.
// Settings come from the address:
//   #visao=PAGE&pagina=1&rodar=S&zoom=Z&intervalo=S&velho=MIN&rolar=PX&pausa=S
(function () {
  "use strict";

  var cfg = window.GR_INDICE || {};
  var quadro = document.getElementById("quadro");
  var nav = document.getElementById("visoes");
  var atualizado = document.getElementById("atualizado");
  var aviso = document.getElementById("aviso");
  var evento = document.getElementById("evento");

  // The data is old after the leaderboard's one rule (placar.js), unless the address says otherwise.
  var PADRAO = { pagina: 0, rodar: 0, zoom: 1, intervalo: 5, velho: GRPlacar.ANTIGO_MS / 60000, rolar: 50, pausa: 5 };
  var opcoes = {};
  var visoes = []; // {titulo, pagina, script, marca, corrida}; pagina and script as relative URLs
  var atual = -1;
  var versao = cfg.versao || "";
  var mostrada = null; // {iframe, pagina, rolagem, placar}
  var pedido = null; // {pagina, manter} while its script loads
  var ultimaMudanca = Date.now();
  var exibidaDesde = 0;
  var ultimoRodar = 15;
  var consulta = null;
  var paradas = []; // where the scroll paused, for whoever checks the viewer

  function lerOpcoes() {
    var lidas = {};
    Object.keys(PADRAO).forEach(function (k) { lidas[k] = PADRAO[k]; });
    lidas.visao = "";
    location.hash.replace(/^#/, "").split("&").forEach(function (par) {
      var i = par.indexOf("=");
      if (i <= 0) return;
      var nome = par.slice(0, i);
      var valor;
      try { valor = decodeURIComponent(par.slice(i + 1)); } catch (e) { return; }
      if (nome === "visao") {
        lidas.visao = valor;
      } else if (Object.prototype.hasOwnProperty.call(PADRAO, nome)) {
        var n = parseFloat(valor.replace(",", "."));
        if (isFinite(n) && n >= 0) lidas[nome] = n;
      }
    });
    lidas.zoom = Math.min(4, Math.max(0.25, lidas.zoom || 1));
    lidas.intervalo = Math.max(0.2, lidas.intervalo);
    lidas.rolar = Math.max(1, lidas.rolar);
    if (lidas.rodar > 0) ultimoRodar = lidas.rodar;
    return lidas;
  }

  function gravarOpcoes() {
    var partes = [];
    if (visoes[atual]) partes.push("visao=" + encodeURIComponent(nomeDe(visoes[atual].pagina)));
    Object.keys(PADRAO).forEach(function (k) {
      if (opcoes[k] !== PADRAO[k]) partes.push(k + "=" + Math.round(opcoes[k] * 100) / 100);
    });
    var hash = "#" + partes.join("&");
    if (hash === location.hash) return;
    try {
      history.replaceState(null, "", hash);
    } catch (e) {
      location.replace(hash);
    }
  }

  function lerLinks() {
    return Array.prototype.map.call(nav.querySelectorAll("a"), function (a) {
      return { titulo: a.textContent, pagina: a.getAttribute("href"), script: a.getAttribute("data-script"),
        marca: a.getAttribute("data-marca") || "", corrida: a.hasAttribute("data-corrida") };
    });
  }

  function montarLinks(lista) {
    nav.textContent = "";
    lista.forEach(function (v) {
      var a = document.createElement("a");
      a.href = v.pagina;
      a.setAttribute("data-script", v.script);
      a.setAttribute("data-marca", v.marca || "");
      if (v.corrida) a.setAttribute("data-corrida", "1");
      a.textContent = v.titulo;
      nav.appendChild(a);
    });
    visoes = lista;
  }

  function marcarAtual() {
    Array.prototype.forEach.call(nav.querySelectorAll("a"), function (a, i) {
      a.classList.toggle("atual", i === atual);
      if (i === atual) a.setAttribute("aria-current", "page"); else a.removeAttribute("aria-current");
    });
  }

  function carregarScript(src, aoFalhar) {
    var s = document.createElement("script");
    s.src = src;
    s.onload = function () { s.remove(); };
    s.onerror = function () {
      s.remove();
      if (aoFalhar) aoFalhar();
    };
    document.head.appendChild(s);
  }

  // The page of a view arrives as its script runs: gr_pagina(file name, text).
  function mostrar(i, manter) {
    if (!visoes.length) return;
    atual = (i + visoes.length) % visoes.length;
    marcarAtual();
    gravarOpcoes();
    var v = visoes[atual];
    var p = { pagina: v.pagina, manter: manter };
    pedido = p;
    carregarScript(v.script + "?v=" + encodeURIComponent(versao || "0"), function () {
      if (pedido === p) {
        pedido = null;
        if (!mostrada) quadro.setAttribute("data-erro", "Página indisponível: " + v.titulo);
      }
    });
  }

  // The request stays open until its frame is in place, so that nothing turns meanwhile; a page that
  // arrives after another was asked for is dropped.
  window.gr_pagina = function (nome, html, linhas) {
    if (!pedido || pedido.recebido || nomeDe(pedido.pagina) !== nome) return;
    pedido.recebido = true;
    pedido.linhas = linhas || [];
    desenhar(pedido, html);
  };

  function desenhar(p, html) {
    var novo = document.createElement("iframe");
    novo.className = "pagina";
    novo.style.visibility = "hidden";
    aplicarZoom(novo);
    quadro.appendChild(novo);
    var doc = novo.contentDocument;
    doc.open();
    doc.write(html);
    doc.close();
    // The pages name only "verdana"; where it is missing, the sans-serif the window puts in its place.
    var fonte = doc.createElement("style");
    fonte.textContent = '@font-face { font-family: verdana; src: local("Verdana"), local("DejaVu Sans"), ' +
      'local("Liberation Sans"), local("Arial") }';
    (doc.head || doc.documentElement).appendChild(fonte);
    var pronto = function () {
      if (pedido !== p) {
        novo.remove();
        return;
      }
      if (doc.readyState !== "complete") {
        requestAnimationFrame(pronto);
        return;
      }
      // No scroll bar on the screen; a mouse wheel still scrolls.
      doc.documentElement.style.scrollbarWidth = "none";
      var y = p.manter && mostrada && mostrada.pagina === p.pagina ? mostrada.rolagem.y : 0;
      var antiga = mostrada;
      var mesma = p.manter && antiga && antiga.pagina === p.pagina;
      pedido = null;
      mostrada = { iframe: novo, pagina: p.pagina, rolagem: novaRolagem(novo, y), linhas: p.linhas,
        placar: novoPlacar(p.linhas, mesma ? quadroPlacar.estado().primeira : 0) };
      novo.style.visibility = "";
      quadro.removeAttribute("data-erro");
      if (antiga) antiga.iframe.remove();
      aplicarModo();
      if (!mesma) exibidaDesde = performance.now();
    };
    requestAnimationFrame(pronto);
  }

  function aplicarZoom(iframe) {
    var z = opcoes.zoom;
    iframe.style.width = 100 / z + "%";
    iframe.style.height = 100 / z + "%";
    iframe.style.transform = z === 1 ? "" : "scale(" + z + ")";
  }

  // Scrolling: pause, glide down to the next stop, pause... until the bottom shows, then glide back
  // to the top. Every stop is the top of a row, so the row at the top is never cut.
  function novaRolagem(iframe, y) {
    var r = { iframe: iframe, estado: "pausa", ate: performance.now() + opcoes.pausa * 1000, y: 0, fimVisto: false,
      rola: false, folga: null };
    var win = iframe.contentWindow;
    var alvo = Math.min(y, Math.max(0, conteudo(win) - win.innerHeight));
    var antes = y > 0 ? paradasDe(win, true).filter(function (s) { return s <= alvo; }) : [];
    r.y = antes.length ? antes[antes.length - 1] : 0;
    win.scrollTo(0, r.y);
    return r;
  }

  function conteudo(win) {
    var doc = win.document;
    var total = doc.documentElement.scrollHeight;
    return total - (doc.getElementById("gr-folga") ? doc.getElementById("gr-folga").offsetHeight : 0);
  }

  // Tops of the outermost table rows and of the other blocks of the page, in page coordinates; with
  // internas, of the rows of nested tables too (the chart's legends).
  function paradasDe(win, internas) {
    var doc = win.document;
    var base = win.scrollY;
    var tops = [0];
    Array.prototype.forEach.call(doc.getElementsByTagName("tr"), function (tr) {
      if (internas || !tr.parentElement.closest("tr")) tops.push(tr.getBoundingClientRect().top + base);
    });
    Array.prototype.forEach.call(doc.body ? doc.body.children : [], function (el) {
      if (el.tagName !== "TABLE" && el.tagName !== "STYLE" && el.tagName !== "SCRIPT" && el.id !== "gr-folga") {
        tops.push(el.getBoundingClientRect().top + base);
      }
    });
    tops = tops.map(function (t) { return Math.round(t); }).sort(function (a, b) { return a - b; });
    return tops.filter(function (t, i) { return i === 0 || t !== tops[i - 1]; });
  }

  // The next stop below y: the last row that starts on the screen, so that the row cut at its
  // bottom comes whole to the top. A block taller than the screen (a chart) is crossed by the rows
  // of its legend; failing those, a screen at a time.
  function proximaParada(win, y, altura) {
    var internas = [false, true];
    for (var k = 0; k < internas.length; ++k) {
      var alvo = -1;
      paradasDe(win, internas[k]).forEach(function (s) {
        if (s > y + 1 && s <= y + altura) alvo = s;
      });
      if (alvo >= 0) return alvo;
    }
    return y + altura;
  }

  // Room below the page so that the last stop can reach the top of the screen.
  function garantirFolga(win, y) {
    var doc = win.document;
    var falta = y + win.innerHeight - conteudo(win);
    var folga = doc.getElementById("gr-folga");
    if (!folga) {
      folga = doc.createElement("div");
      folga.id = "gr-folga";
      doc.body.appendChild(folga);
    }
    folga.style.height = Math.max(0, Math.ceil(falta)) + "px";
  }

  function rolar(r, agora) {
    var win = r.iframe.contentWindow;
    if (!win || !win.document.body) return;
    var altura = win.innerHeight;
    var total = conteudo(win);
    r.rola = total > altura + 2;
    if (!r.rola && r.y === 0) return;
    if (r.estado === "pausa") {
      if (agora < r.ate) return;
      if (r.y > 0 && (r.y + altura >= total - 1 || !r.rola)) {
        r.fimVisto = true;
        r.estado = "subindo";
        r.alvo = 0;
      } else {
        var alvo = proximaParada(win, r.y, altura);
        garantirFolga(win, alvo);
        r.estado = "descendo";
        r.alvo = alvo;
      }
      r.y0 = r.y;
      r.t0 = agora;
      return;
    }
    var passo = (opcoes.rolar * (agora - r.t0)) / 1000;
    r.y = r.estado === "descendo" ? Math.min(r.alvo, r.y0 + passo) : Math.max(r.alvo, r.y0 - passo);
    win.scrollTo(0, r.y);
    if (r.y === r.alvo) {
      r.estado = "pausa";
      r.ate = agora + opcoes.pausa * 1000;
      paradas.push({ pagina: mostrada ? mostrada.pagina : "", y: r.y, rolagem: win.scrollY });
      if (paradas.length > 200) paradas.shift();
    }
  }

  function girar(agora) {
    if (!(opcoes.rodar > 0) || visoes.length < 2 || pedido || !mostrada) return;
    if (agora - exibidaDesde < opcoes.rodar * 1000) return;
    var r = comPlacar() ? quadroPlacar.estado() : mostrada.rolagem;
    if (r.rola && !(r.fimVisto && r.estado === "subindo")) return; // what does not fit is read to its end first
    mostrar(atual + 1, false);
  }

  function quadroAQuadro() {
    var agora = performance.now();
    if (mostrada) {
      if (comPlacar()) quadroPlacar.passo(agora);
      else rolar(mostrada.rolagem, agora);
    }
    girar(agora);
    requestAnimationFrame(quadroAQuadro);
  }

  // The leaderboard (placar.js): the view's rows from its script.
  var quadroPlacar = GRPlacar.criar(quadro, {
    aoParar: function (p) {
      p.pagina = mostrada ? mostrada.pagina : "";
      paradas.push(p);
      if (paradas.length > 200) paradas.shift();
    },
  });
  var placar = quadroPlacar.elemento;

  // The leaderboard is on show unless the page is asked for, or the view has none (the analysis).
  function comPlacar() {
    return !!mostrada && !opcoes.pagina && mostrada.linhas.length > 0;
  }

  function novoPlacar(linhas, primeira) {
    var v = visoes[atual];
    quadroPlacar.mostrar(linhas, v ? v.titulo : "", primeira);
    return quadroPlacar;
  }

  window.addEventListener("resize", function () {
    tamanhoDasLetras();
  });

  function tamanhoDasLetras() {
    quadroPlacar.opcoes.pausa = opcoes.pausa;
    quadroPlacar.opcoes.rolar = opcoes.rolar;
    quadroPlacar.tamanho(opcoes.zoom);
  }

  function aplicarModo() {
    var com = comPlacar();
    document.body.classList.toggle("com-placar", com);
    placar.hidden = !com;
    // Hidden but laid out, so that the page keeps its place for when it comes back.
    if (mostrada) mostrada.iframe.style.visibility = com ? "hidden" : "";
    if (botaoPagina) botaoPagina.setAttribute("aria-pressed", opcoes.pagina ? "true" : "false");
    quadroPlacar.medir();
  }

  function alternarPagina() {
    opcoes.pagina = opcoes.pagina ? 0 : 1;
    exibidaDesde = performance.now();
    aplicarModo();
    gravarOpcoes();
  }

  // The status script: gr_estado({versao, hora, evento, visoes}).
  window.gr_estado = function (e) {
    if (!e || e.versao === versao) return;
    versao = e.versao;
    ultimaMudanca = Date.now();
    if (atualizado) atualizado.textContent = "atualizado às " + e.hora;
    if (evento && e.evento) {
      evento.textContent = e.evento;
      document.title = e.evento;
    }
    var pagina = visoes[atual] ? visoes[atual].pagina : opcoes.visao;
    var mudou = corridaQueMudou(visoes, e.visoes);
    if (JSON.stringify(e.visoes) !== JSON.stringify(visoes)) montarLinks(e.visoes);
    if (mudou && nomeDe(mudou) !== nomeDe(pagina)) {
      exibidaDesde = performance.now();
      mostrar(indiceDe(mudou), false);
      return;
    }
    var i = indiceDe(pagina);
    mostrar(i < 0 ? 0 : i, i >= 0);
  };

  // The first race whose page the update changed, or that it brought (by the core's marks): its
  // page's file name, or null.
  function corridaQueMudou(antes, depois) {
    var chaves = function (lista) {
      return (lista || []).map(function (v) { return { chave: nomeDe(v.pagina), marca: v.marca, corrida: v.corrida }; });
    };
    return GRPlacar.corridaQueMudou(chaves(antes), depois && chaves(depois));
  }

  // The file name a relative URL stands for.
  function nomeDe(url) {
    try {
      return decodeURIComponent(url || "");
    } catch (e) {
      return url;
    }
  }

  // The view of a page, given by its URL or its file name.
  function indiceDe(pagina) {
    for (var i = 0; i < visoes.length; ++i) {
      if (nomeDe(visoes[i].pagina) === nomeDe(pagina)) return i;
    }
    return -1;
  }

  function verificarAviso() {
    if (!aviso || !versao) return;
    var minutos = Math.floor((Date.now() - ultimaMudanca) / 60000);
    var velho = Date.now() - ultimaMudanca > opcoes.velho * 60000;
    aviso.hidden = !velho;
    if (velho) aviso.textContent = "Sem atualização há " + minutos + " min: os dados podem estar desatualizados";
  }

  function consultarEstado() {
    carregarScript(cfg.estado + "?t=" + Date.now());
  }

  function programarConsulta() {
    if (consulta) clearInterval(consulta);
    consulta = versao ? setInterval(consultarEstado, opcoes.intervalo * 1000) : null;
  }

  function botao(texto, titulo, acao) {
    var b = document.createElement("button");
    b.type = "button";
    b.textContent = texto;
    b.title = titulo;
    b.addEventListener("click", acao);
    return b;
  }

  var botaoRodar, textoZoom;

  function mudarZoom(passo) {
    opcoes.zoom = Math.min(4, Math.max(0.25, Math.round((opcoes.zoom + passo) * 10) / 10));
    aplicarControles();
    gravarOpcoes();
  }

  var botaoPagina;

  function alternarRotacao() {
    opcoes.rodar = opcoes.rodar > 0 ? 0 : ultimoRodar;
    exibidaDesde = performance.now();
    aplicarControles();
    gravarOpcoes();
  }

  function telaCheia() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen();
  }

  function montarControles() {
    var c = document.createElement("div");
    c.id = "controles";
    botaoRodar = botao("Rodar", "Mostra cada visão por sua vez (tecla R)", alternarRotacao);
    botaoRodar.id = "bt-rodar";
    textoZoom = document.createElement("span");
    textoZoom.id = "zoom";
    botaoPagina = botao("P\u00E1gina", "Mostra a p\u00E1gina do relat\u00F3rio (tecla P)", alternarPagina);
    botaoPagina.id = "bt-pagina";
    c.appendChild(botaoPagina);
    c.appendChild(botaoRodar);
    c.appendChild(botao("A−", "Diminui a página (tecla -)", function () { mudarZoom(-0.1); }));
    c.appendChild(textoZoom);
    c.appendChild(botao("A+", "Aumenta a página (tecla +)", function () { mudarZoom(0.1); }));
    c.appendChild(botao("Tela cheia", "Tela cheia (tecla F)", telaCheia));
    document.getElementById("topo").appendChild(c);
  }

  function aplicarControles() {
    botaoRodar.setAttribute("aria-pressed", opcoes.rodar > 0 ? "true" : "false");
    botaoRodar.textContent = opcoes.rodar > 0 ? "Rodando a cada " + opcoes.rodar + " s" : "Rodar";
    textoZoom.textContent = Math.round(opcoes.zoom * 100) + "%";
    Array.prototype.forEach.call(quadro.querySelectorAll("iframe"), aplicarZoom);
    tamanhoDasLetras();
    aplicarModo();
  }

  nav.addEventListener("click", function (ev) {
    var a = ev.target.closest("a");
    if (!a || ev.button !== 0 || ev.ctrlKey || ev.metaKey || ev.shiftKey) return;
    ev.preventDefault();
    exibidaDesde = performance.now();
    mostrar(indiceDe(a.getAttribute("href")), false);
  });

  document.addEventListener("keydown", function (ev) {
    if (ev.ctrlKey || ev.altKey || ev.metaKey) return;
    var teclas = {
      "+": function () { mudarZoom(0.1); }, "=": function () { mudarZoom(0.1); },
      "-": function () { mudarZoom(-0.1); }, r: alternarRotacao, R: alternarRotacao, f: telaCheia, F: telaCheia,
      p: alternarPagina, P: alternarPagina,
      ArrowRight: function () { mostrar(atual + 1, false); }, ArrowLeft: function () { mostrar(atual - 1, false); },
    };
    if (teclas[ev.key]) {
      ev.preventDefault();
      teclas[ev.key]();
    }
  });

  window.addEventListener("hashchange", function () {
    var antes = opcoes;
    opcoes = lerOpcoes();
    aplicarControles();
    if (opcoes.intervalo !== antes.intervalo) programarConsulta();
    var i = indiceDe(opcoes.visao);
    if (i >= 0 && i !== atual) mostrar(i, false);
  });

  // What a test or a curious operator can read of the viewer.
  window.GR_VISOR = {
    estado: function () {
      var r = mostrada && mostrada.rolagem;
      var c = mostrada && quadroPlacar.estado();
      return { atual: atual, pagina: mostrada ? mostrada.pagina : "", versao: versao, placar: comPlacar(),
        rolagem: r ? { estado: r.estado, y: r.y, rola: r.rola, fimVisto: r.fimVisto } : null,
        classificacao: c ? { primeira: c.primeira, cabem: c.cabem, rola: c.rola, fimVisto: c.fimVisto, estado: c.estado }
          : null };
    },
    paradas: paradas,
    documento: function () { return mostrada ? mostrada.iframe.contentDocument : null; },
  };

  opcoes = lerOpcoes();
  visoes = lerLinks();
  montarControles();
  aplicarControles();
  document.body.classList.add("visor");
  var teclas = document.createElement("span");
  teclas.id = "teclas";
  teclas.textContent = " \u00B7 P: p\u00E1gina do relat\u00F3rio \u00B7 R: rodar \u00B7 + \u2212: tamanho \u00B7 " +
    "\u2190 \u2192: vis\u00E3o \u00B7 F: tela cheia";
  var rodape = document.getElementById("rodape");
  if (rodape) rodape.appendChild(teclas);
  var inicial = indiceDe(opcoes.visao);
  mostrar(inicial < 0 ? 0 : inicial, false);
  programarConsulta();
  setInterval(verificarAviso, 1000);
  requestAnimationFrame(quadroAQuadro);
})();
